#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math/vector.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/actors/heroes/hero_types.h"
#include "game/base/game_pool.h"
#include "game/world/level/life_state.h"

class CPlayer;
class CPlayerOrder;
class CQuoloBird;
class CVoxel;

/// The party of a level: `Game::World().Players()`. Outside a level, and while play is disabled, there are no
/// heroes, orders or bird.
class CPlayerManager {
 public:
  CPlayerManager();
  ~CPlayerManager();

  /// Makes it ready for levels.
  void CreatePool();
  /// Creates the party, at the origin and with nobody selected.
  void StartLevel();
  void EndLevel();
  void PlaceHeroesAtStart();
  /// The heroes and their markers; the world updates the bird.
  void Update(float dt);

  void MarkHeroCells(CVoxel& grid) const;
  /// Has every running order routed again, after the grid has changed.
  void ForgetRoutes();

  bool AllHeroesCanAct() const;
  void SaveCheckpoint();
  /// Also restores the bird and the selection.
  void RestoreCheckpoint();

  bool IsLoaded() const { return state_ == LifeState::Loaded; }
  /// All three, or none.
  std::span<const Tresk::PoolPtr<CPlayer>> Heroes() const {
    return {heroes_.data(), heroes_[0] ? heroes_.size() : 0};
  }
  /// These are null for any index that names no hero.
  CPlayer* GetHero(int index) const { return Hero::IsValid(index) ? heroes_[Slot(index)].get() : nullptr; }
  CPlayerOrder* GetOrder(int index) const {
    return Hero::IsValid(index) ? orders_[Slot(index)].get() : nullptr;
  }
  CPlayer* GetCurrentHero() const { return GetHero(currentHero_); }
  CPlayerOrder* GetCurrentOrder() const { return GetOrder(currentHero_); }
  /// Hero::kNone when nobody is selected.
  int CurrentHeroIndex() const { return currentHero_; }
  CQuoloBird* Bird() const { return bird_.get(); }

  /// The camera cuts to the hero, unless `keepCamera`.
  void SelectHero(int index, bool keepCamera = false);
  /// Also clears that hero's order.
  void DeselectCurrent();
  /// False while the current hero is occupied or stands exposed in a danger zone.
  bool CurrentHeroAcceptsOrders() const;
  /// False while the current hero is occupied or out of view.
  bool CurrentHeroIsFree() const;
  /// The nearest hero on the ray, other than the current one; Hero::kNone when there is none.
  int PickHeroByRay(const Tresk::Vector3& origin, const Tresk::Vector3& direction) const;

 private:
  static size_t Slot(int index) { return static_cast<size_t>(index); }
  void CreateHeroes();

  std::optional<GamePool> pool_;
  LifeState state_ = LifeState::None;
  std::array<Tresk::PoolPtr<CPlayerOrder>, Hero::kCount> orders_;
  std::array<Tresk::PoolPtr<CPlayer>, Hero::kCount> heroes_;
  Tresk::PoolPtr<CQuoloBird> bird_;
  int currentHero_ = Hero::kNone;
  int checkpointHero_ = Hero::kNone;
};
