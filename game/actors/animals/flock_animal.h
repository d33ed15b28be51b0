#pragma once

#include "game/actors/characters/actor_state.h"
#include "game/actors/characters/character_system.h"

/// Only a Free animal is sent wandering, and one that flees is not scared again.
enum class AnimalMode { Free, Wander, Flee };

enum class AnimalState { None = -1, Idle, IdleAlt, Fidget, Walk, Run, Recover };

/// The clips of an animal's body, by their place in its animation set.
enum class AnimalClip { Idle, IdleAlt, FidgetA, FidgetB, FidgetC, Walk, Run };

/// What is seen of an animal: its body and a small shadow.
class CAnimalSystem final : public CCharacterSystem {
 private:
  void BuildVisual() override;
};

/// One chicken, in the scene from Spawn until it is destroyed. Its flock says where it goes; it finds the
/// way, and fidgets in between.
class FlockAnimal {
 public:
  /// With a random heading. Nothing when it is spawned already.
  void Spawn(const Tresk::Vector3& at);
  void Update(float dt);
  void SetTarget(const Tresk::Vector3& point, AnimalMode newMode);

  AnimalState State() const { return state_; }
  Tresk::Vector3 Facing() const;

  AnimalMode mode = AnimalMode::Free;
  Tresk::Vector3 position;
  Tresk::Vector3 target;
  /// Of the distance at which the current hero scares it.
  float fleeRadiusSq = 0;

 private:
  static ActorStateHandlers<FlockAnimal> Handlers(AnimalState state);
  void ChangeState(AnimalState state);
  void Play(AnimalClip clip, bool loop, float startPhase = 0);
  void StartIdling(AnimalClip clip, AnimalState otherIdle);
  void EnterIdle() { StartIdling(AnimalClip::Idle, AnimalState::IdleAlt); }
  void UpdateIdle(float dt);
  void EnterIdleAlt() { StartIdling(AnimalClip::IdleAlt, AnimalState::Idle); }
  void UpdateIdleAlt(float dt);
  void EnterFidget();
  void UpdateFidget(float dt);
  void EnterWalk() { Play(AnimalClip::Walk, true); }
  void UpdateWalk(float dt);
  void EnterRun() { Play(AnimalClip::Run, true); }
  void UpdateRun(float dt);
  void EnterRecover() { mode = AnimalMode::Free; }
  void UpdateRecover(float) { ChangeState(AnimalState::IdleAlt); }

  /// True once it has arrived.
  bool MoveToTarget(float dt);
  void TurnTo(const Tresk::Quaternion& heading, float dt);

  CAnimalSystem system_;
  AnimalState state_ = AnimalState::None;
  AnimalState previousState_ = AnimalState::None;
  Tresk::Quaternion rotation_;
  /// The part of the remaining angle that it turns per second; it grows during a turn.
  float turnRate_ = 0;
};
