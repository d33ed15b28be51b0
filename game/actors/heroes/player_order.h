#pragma once

#include "game/actors/heroes/hero_types.h"
#include "game/actors/heroes/target_marker.h"
#include "game/world/grid/grid_cell.h"

class CEnemySpawn;
class CMechanism;
class CPlayer;

enum class PlayerOrderKind {
  None,
  /// Go to the point, and use the mechanism there when one is given.
  MoveTo,
  /// Follow the held pointer or stick.
  Follow,
  TurnTo,
  PlaceStatue,
  GoToHero,
  SendBird,
};

/// Left to choose, a hero runs to what is far away.
enum class SpeedMode { Automatic, Walk, Run };

/// What the player last asked of one hero, and the marker that shows it.
class CPlayerOrder {
 public:
  /// A refusal that no hint dialogue explains.
  static constexpr int kNoHint = -1;

  /// With the pad the marker shows only for refusals that come with a hint.
  CPlayerOrder();

  /// Orders the current hero to a point or a mechanism. `facing` is the stick's direction, or zero. A point
  /// right beside the hero cancels the order.
  void SetFromInput(const Tresk::Vector3& facing, const Tresk::Vector3& point, PlayerOrderKind newKind,
                    CMechanism* target);
  /// Sends the current hero to exchange statues with another.
  void GoToHero(int heroIndex);
  void SendBirdToEnemy(CEnemySpawn& guard);
  /// No order, but a point for the defeated hero to face.
  void ResetAtPoint(const Tresk::Vector3& point);
  /// Keeps the points and the target cell.
  void Clear();

  /// Also withdraws a refusal and starts the marker afresh.
  void SetKind(PlayerOrderKind newKind);
  void SetPoint(const Tresk::Vector3& point);
  /// Sets the point where a partial route ends, so that arriving there is not reaching the target.
  void FallShortAt(const Tresk::Vector3& point);
  /// Walking or running as the player asks, instead of as the distance suggests.
  void SetSpeedMode(SpeedMode mode) { speedMode_ = mode; }
  /// Turns the marker red. Once it is fully shown, the hint dialogue `code` is asked for.
  void ShowRefusal(int code);
  /// Counts the seconds since the last change, and fades the marker as the hero, `distance` away from it,
  /// comes near.
  void UpdateMarker(float dt, float distance);

  /// Whether there is an order that has not been refused.
  bool IsPending() const { return kind_ != PlayerOrderKind::None && !refused_; }
  const TargetMarker& Marker() const { return marker_; }

  PlayerOrderKind Kind() const { return kind_; }
  SpeedMode GetSpeedMode() const { return speedMode_; }
  CMechanism* Mechanism() const { return mechanism_; }
  CEnemySpawn* BirdTarget() const { return birdTarget_; }
  int TargetHero() const { return targetHero_; }
  const Tresk::Vector3& Direction() const { return direction_; }
  /// Where the hero walks to.
  const Tresk::Vector3& Destination() const { return destination_; }
  /// What the order aims at.
  const Tresk::Vector3& TargetPoint() const { return targetPoint_; }
  GridCell TargetCell() const { return targetCell_; }
  /// The points were moved to where a partial route ends, so arriving there is not reaching the target.
  bool FallsShort() const { return fallsShort_; }
  bool Refused() const { return refused_; }
  int FeedbackCode() const { return feedbackCode_; }
  /// Seconds since the last change of kind or refusal.
  float FeedbackTime() const { return feedbackTime_; }
  bool MarkerShown() const { return markerShown_; }
  float MarkerAlpha() const { return markerAlpha_; }

 private:
  void ClearTargets();
  void AimAt(const Tresk::Vector3& point);
  void PlaceMarker();
  void PaintMarker();
  bool KeepsFollowing(PlayerOrderKind newKind, const Tresk::Vector3& point) const;
  void ChooseTargetCell(PlayerOrderKind newKind, const Tresk::Vector3& point, const CPlayer* hero);

  PlayerOrderKind kind_ = PlayerOrderKind::None;
  SpeedMode speedMode_ = SpeedMode::Automatic;
  CMechanism* mechanism_ = nullptr;
  CEnemySpawn* birdTarget_ = nullptr;
  int targetHero_ = Hero::kNone;
  Tresk::Vector3 direction_;
  Tresk::Vector3 destination_;
  Tresk::Vector3 targetPoint_;
  GridCell targetCell_;
  bool fallsShort_ = false;
  bool refused_ = false;
  int feedbackCode_ = kNoHint;
  float feedbackTime_ = 0;
  bool markerShown_ = false;
  float markerAlpha_ = 0;
  TargetMarker marker_;
};
