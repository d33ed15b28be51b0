#pragma once

#include <array>

#include "engine/core/math/vector.h"
#include "game/base/enemy_kind.h"

namespace Tresk {
class GameObject;
class LightObject;
}  // namespace Tresk

/// The heroes by their index, and then the first in his costume.
enum class DefeatHero { Averan, Oru, Vek, AveranInCostume };

enum class DefeatActor { Hero, HeroShadow, Guard, GuardShadow, Weapon, Hat };

/// Stages a hero's capture in front of the level's picture, in the level's scene but far from the level. It
/// runs on the cinematic clock. Stop it before the level goes.
class DefeatScene {
 public:
  void Start(DefeatHero heroType, EnemyKind enemyKind, EnemySize enemySize, bool enemyHat);
  /// Notices that the hero's clip has ended, or that there is none.
  void Update();
  /// Does nothing unless it is running.
  void Stop();

  /// From Start to Stop.
  bool IsRunning() const { return state_ != State::Stopped; }
  bool IsDone() const { return state_ == State::Done; }
  /// Null for one that takes no part.
  Tresk::GameObject* Actor(DefeatActor actor) const { return actors_[static_cast<size_t>(actor)]; }

  /// For the camera manager. Angles are radians.
  Tresk::Vector3 cameraPosition;
  float cameraAngleX = 0;
  float cameraAngleY = 0;
  float cameraFov = 0.17453292f;

 private:
  enum class State { Stopped, Playing, Done };
  struct Cast;

  void LoadCamera(int stageAsset);
  void SpawnActors(const Cast& cast);
  void AttachToDocks();
  void StartAnimations(const Cast& cast);
  void CreateLight();
  void LightActors();
  void ReleaseActors();
  void ReleaseLight();

  State state_ = State::Stopped;
  std::array<Tresk::GameObject*, 6> actors_{};
  Tresk::LightObject* light_ = nullptr;
};
