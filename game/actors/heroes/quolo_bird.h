#pragma once

#include "game/actors/characters/actor_state.h"
#include "game/actors/characters/character_system.h"
#include "game/actors/heroes/bird_flight.h"
#include "game/actors/heroes/hero_types.h"

class CEnemySpawn;
class CPlayer;

enum class QuoloState {
  None = -1,
  Perched,
  PerchedOnPlatform,
  TakeOff,
  Hover,
  Follow,
  Return,
  Land,
  FlyToEnemy,
  FlyBack,
  Settle,
  Victory,
  Defeat,
};

/// The bird's body; it casts no shadow.
class CQuoloSystem final : public CCharacterSystem {
 public:
  CQuoloSystem() { bodyAsset = Asset::kQuolo; }
};

/// Vek's bird. It flies beside him while he is the current hero and sits on his shoulder otherwise, and it
/// fetches the keys that guards carry.
class CQuoloBird {
 public:
  /// The owner must outlive the bird.
  explicit CQuoloBird(const CPlayer& owner) : owner_(owner) {}

  /// Builds the model and perches it, or releases it.
  void SetEnabled(bool on);
  void Update(float dt);
  void RestoreCheckpoint();
  void FlyToOrder(CEnemySpawn& guard);

  QuoloState State() const { return state_; }
  bool IsOnErrand() const { return state_ >= QuoloState::FlyToEnemy && state_ <= QuoloState::Settle; }
  /// Where it is seen, perched or flying.
  Tresk::Vector3 WorldPosition() const;
  const CQuoloSystem& System() const { return system_; }

 private:
  static ActorStateHandlers<CQuoloBird> Handlers(QuoloState state);
  void ChangeState(QuoloState newState);
  void Play(QuoloAnimation animation, bool loop);
  void Fly(const FlightSettings& settings);
  void ApplyTransform();

  void Dock();
  void Undock();
  void EaseOntoDock();
  void ClimbByRootMotion();
  Tresk::Transform DockTransform() const;
  bool IsOwnerOnTheMove() const;

  void TargetPerch();
  void TargetDock();
  void TargetEnemy();
  void TakeKey();

  void EnterPerched();
  void UpdatePerched(float dt);
  void EnterPerchedOnPlatform();
  void UpdatePerchedOnPlatform(float dt);
  void EnterTakeOff();
  void UpdateTakeOff(float dt);
  void EnterHover();
  void UpdateHover(float dt);
  void EnterFollow();
  void UpdateFollow(float dt);
  void EnterReturn();
  void UpdateReturn(float dt);
  void EnterLand();
  void UpdateLand(float dt);
  void EnterErrand();
  void UpdateFlyToEnemy(float dt);
  void UpdateFlyBack(float dt);
  void EnterSettle();
  void UpdateSettle(float dt);
  void EnterVictory();
  void EnterDefeat();

  const CPlayer& owner_;
  bool enabled_ = false;
  QuoloState state_ = QuoloState::None;
  QuoloState previousState_ = QuoloState::None;
  CQuoloSystem system_;
  /// On the owner's shoulder; null when the body has none.
  Tresk::SceneNode* dockBone_ = nullptr;
  CEnemySpawn* targetEnemy_ = nullptr;
  BirdFlight flight_;
};
