#pragma once

#include "game/actors/characters/actor_state.h"
#include "game/actors/enemies/detection_line.h"
#include "game/actors/enemies/enemy_clips.h"
#include "game/actors/enemies/enemy_elements.h"
#include "game/actors/enemies/enemy_route.h"
#include "game/actors/enemies/enemy_system.h"
#include "game/actors/enemies/route_trail.h"
#include "game/base/keys.h"

class CPlayer;
class CZoneDanger;
class CZoneFog;
struct EnemyPerception;

enum class EnemyState {
  None = -1,
  Inactive,  ///< It has no route: it is hidden and does nothing.
  Wait,
  Suspicious,       ///< It sees a hero, and its gauge fills.
  Alerted,          ///< It looks around while its danger zone is alerted.
  AlertWait,        ///< It gives up, and then returns to its route.
  AlertSuspicious,  ///< It starts, on seeing a hero while alerted.
  CatchHero,
  Walk,
  WalkEnd,
  Turn,
  RouteEnd,
  UTurn,
  Salute,  ///< It takes the hero in costume for an officer.
  SaluteEnd,
};

/// A guard: it patrols its route, grows suspicious of the current hero, and catches that hero.
class CEnemySpawn final : public CEnemyElement {
 public:
  /// Of the current level's kind.
  explicit CEnemySpawn(int id);

  /// Refuses a size or a key that does not exist.
  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  void SetSelected(bool selected) override;
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;
  std::string_view GetTypeName() const override { return "Spawn"; }
  void ResolveLinks() override;
  void PlaceVisuals() override;

  void BeginLevel();
  void Update(float dt);
  /// Only whether the key has been taken is kept: a restored guard starts its patrol afresh.
  void SaveCheckpoint() { checkpointKeyTaken_ = keyTaken; }
  void RestoreCheckpoint();
  /// Sets the actor bit of its cell, unless it is walking.
  void MarkOccupiedCell(CVoxel& grid) const;

  /// -1 when it has none, or no longer.
  int GetCarriedKey() const { return keyTaken ? kNoLevelKey : carriedKey_; }
  /// The key that the level gives it, taken or not; -1 for none.
  int Key() const { return carriedKey_; }
  EnemyKind Kind() const { return kind_; }
  EnemySize Size() const { return size_; }
  EnemyState State() const { return state_; }
  /// Where it is now, on the ground.
  const Tresk::Vector3& Position() const { return position_; }
  const Tresk::Quaternion& Rotation() const { return rotation_; }
  bool SeesHero() const { return seenHero_ != nullptr; }
  /// From 0 to 1, at which it catches the hero.
  float Gauge() const { return gauge_; }
  const CEnemySystem& System() const { return system_; }
  const DetectionLine& Line() const { return line_; }
  const RouteTrail& Trail() const { return trail_; }

  /// Whether a hero who stood there, and did not hide, would be seen.
  bool CanSeeHero(const Tresk::Vector3& heroPosition) const;
  /// Whether it would see the hero where they stand now, had a return to a checkpoint just put it back at its
  /// post: at the start of its route, facing as it starts there. Not a hero who hides, nor one whom it would
  /// take for an officer. Changes nothing.
  bool WouldSeeFromPost(const CPlayer& hero) const;

  /// Set by the bird.
  bool keyTaken = false;
  /// The one in which the level puts it. Set by the section.
  CZoneFog* fogZone = nullptr;

 private:
  bool LoadSpawnData(CTaggedStream& stream);
  void FindHeadBone();
  void StartPatrol();
  void ApplyTransform();
  void UpdateLine();

  static ActorStateHandlers<CEnemySpawn> Handlers(EnemyState state);
  void ChangeState(EnemyState state);
  void SetStationary(bool stationary);
  bool IsAlerted() const;
  void PlayClip(EnemyClip clip, const PlayOptions& options);
  void Loop(EnemyClip clip) { PlayClip(clip, {.loop = true, .blend = true}); }
  void PlayOnce(EnemyClip clip) { PlayClip(clip, {.blend = true}); }
  bool HasClipEnded() const;
  void EnterInactive();
  void EnterSuspicious() { Loop(EnemyClip::Suspicious); }
  void EnterAlerted() { Loop(EnemyClip::Alerted); }
  void EnterAlertWait() { PlayOnce(EnemyClip::AlertWait); }
  void EnterAlertSuspicious() { PlayOnce(EnemyClip::AlertSuspicious); }
  void UpdateAlertSuspicious(float dt);
  void ResumeRouteAtClipEnd(float dt);
  void EnterCatchHero();
  void UpdateCatchHero(float dt);
  void ExitCatchHero() { system_.SetWeaponDrawn(false); }
  void ReportCatch() const;
  void EnterSalute();
  void UpdateSalute(float dt) { saluteTimer_ += dt; }
  void ExitSalute() { saluteTimer_ = 0; }
  void EnterSaluteEnd();

  void UpdatePerception(float dt);
  bool NoticesWaitingCostume() const;
  void UpdateGauge(float distance, float dt, bool sees);
  void ReactToHero(CPlayer& hero);
  void ReactToNobody();
  void RaiseZoneAlert(float value);
  Tresk::Vector3 GetEyeDirection() const;
  float DistanceTo(const Tresk::Vector3& point) const;

  /// Where and how RouteStart puts it.
  struct PatrolStart {
    EnemyRoute route;
    Tresk::Vector3 position;
    Tresk::Quaternion rotation = Tresk::Quaternion::Identity;
    EnemyState state = EnemyState::Inactive;
  };
  PatrolStart PlanPatrolStart() const;
  void RouteStart();
  void EnterWait();
  void UpdateWait(float dt);
  void NextStop();
  void EnterWalk();
  void UpdateWalk(float dt);
  void ArriveAtWaypoint();
  void EnterStop();
  void UpdateWalkEnd(float dt);
  void UpdateRouteEnd(float dt);
  void EnterTurn();
  void UpdateTurn(float dt);
  void EnterUTurn();
  void UpdateUTurn(float dt);
  void ResumeRoute();
  void ResumeAfterTurn();
  void TurnOrChangeTo(EnemyState state);
  void MarkArrivalAtStart();
  /// At its start waypoint, before its first stop there has begun.
  bool IsAtFirstStopOfStart() const;
  /// Whether the partner, who must exist, has come back to his own start for this guard to leave his.
  bool IsPartnerBack() const;
  bool WaitingForPartner() const;
  /// A guard who walks, or has begun a stop, waits for nobody.
  void ForgetWaitOnceSetOut();

  void ComputeTargetRotation();
  void FaceToward(const Tresk::Vector3& point);
  bool FacesTarget() const { return rotation_ == targetRotation_; }
  bool IsTargetCounterClockwise() const;
  void RotateToward(const Tresk::Quaternion& delta);
  void TurnTowardTarget(float dt);

  EnemyKind kind_;
  EnemySize size_ = EnemySize::Small;
  int startWaypointId_ = EnemyFormat::kNoId;
  int partnerId_ = EnemyFormat::kNoId;
  int carriedKey_ = kNoLevelKey;
  bool checkpointKeyTaken_ = false;
  CZoneDanger* dangerZone_ = nullptr;
  CEnemyWaypoint* startWaypoint_ = nullptr;
  const CEnemySpawn* partner_ = nullptr;

  CEnemySystem system_;
  Tresk::SceneNode* headBone_ = nullptr;
  DetectionLine line_;
  RouteTrail trail_;

  EnemyState state_ = EnemyState::None;
  EnemyState previousState_ = EnemyState::None;
  bool stationary_ = false;
  const EnemyPerception* perception_ = nullptr;
  const CPlayer* seenHero_ = nullptr;
  float gauge_ = 0;
  /// Seconds since the hero in costume was last noticed.
  float saluteTimer_ = 0;

  EnemyRoute route_;
  Tresk::Vector3 position_;
  Tresk::Quaternion rotation_;
  Tresk::Quaternion targetRotation_;
  float turnFactor_ = 1;
  /// The frame after the one in which it last reached its start: its partner may leave from that frame on.
  uint32_t arrivalMark_ = 0;
  /// The arrival mark with which it began to wait at its start, where every arrival of its partner from the
  /// same frame on sends it off; 0 once it has set out.
  uint32_t waitsSince_ = 0;
};

/// In radians, from 0 to pi.
inline float AngleBetweenDirections(const Tresk::Vector3& a, const Tresk::Vector3& b) {
  return Tresk::Atan2F(Length(Cross(a, b)), Dot(a, b));
}
