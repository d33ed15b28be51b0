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
  /// Turns the marker red. Once it is fully shown, the hint dialogue `code` is asked for.
  void ShowRefusal(int code);
  /// The marker fades as the hero, `distance` away from it, comes near.
  void UpdateMarker(float dt, float distance);

  /// Whether there is an order that has not been refused.
  bool IsPending() const { return kind != PlayerOrderKind::None && !refused; }
  const TargetMarker& Marker() const { return marker_; }

  PlayerOrderKind kind = PlayerOrderKind::None;
  SpeedMode speedMode = SpeedMode::Automatic;
  CMechanism* mechanism = nullptr;
  CEnemySpawn* birdTarget = nullptr;
  int targetHero = Hero::kNone;
  Tresk::Vector3 direction;
  /// Where the hero walks to.
  Tresk::Vector3 destination;
  /// What the order aims at.
  Tresk::Vector3 targetPoint;
  GridCell targetCell;

  /// The points were moved to where a partial route ends, so arriving there is not reaching the target.
  bool fallsShort = false;
  bool refused = false;
  int feedbackCode = kNoHint;
  /// Seconds since the last change of kind or refusal.
  float feedbackTime = 0;
  bool markerShown = false;
  float markerAlpha = 0;

 private:
  void ClearTargets();
  void AimAt(const Tresk::Vector3& point);
  void PlaceMarker();
  void PaintMarker();
  bool KeepsFollowing(PlayerOrderKind newKind, const Tresk::Vector3& point) const;
  void ChooseTargetCell(PlayerOrderKind newKind, const Tresk::Vector3& point, const CPlayer* hero);

  TargetMarker marker_;
};
