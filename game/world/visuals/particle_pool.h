#pragma once

#include <array>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"
#include "game/world/visuals/effect_category.h"

class CGameParticleObject;

/// Particle effects made in advance, so that none has to be made during play: `Game::World().Particles()`.
/// Whoever takes one with Spawn gives it back exactly once, with ReleaseWhenDone or with Release.
class CParticlePool {
 public:
  CParticlePool() = default;
  ~CParticlePool() { Shutdown(); }
  CParticlePool(const CParticlePool&) = delete;
  CParticlePool& operator=(const CParticlePool&) = delete;

  /// Installs the game's kind of particle object and fills the pool; does nothing the second time.
  void Init();
  /// Destroys every effect that is not held by a caller.
  void Shutdown();
  /// Takes back the effects that have played out.
  void Update();

  /// An effect at the origin, shown and emitting; a new one when all are out. Null when it cannot be made.
  CGameParticleObject* Spawn(EffectCategory category);
  /// Leaves the effect where it is, stops its endless emitters, and takes it back once it has played out.
  void ReleaseWhenDone(CGameParticleObject& effect);
  /// Takes the effect back at once.
  void Release(CGameParticleObject& effect);
  /// Takes back all that are still playing out: for the end of a level.
  void ReleaseAll();

  /// Fire and forget: Spawn, place and ReleaseWhenDone.
  void PlayAt(EffectCategory category, const Tresk::Vector3& position);

  /// How many are out, and how many wait in the pool.
  int InUse(EffectCategory category) const { return Stock(category).inUse; }
  int Available(EffectCategory category) const { return static_cast<int>(Stock(category).free.Size()); }

 private:
  struct CategoryStock {
    Tresk::Array<CGameParticleObject*> free;
    int inUse = 0;
  };

  CategoryStock& Stock(EffectCategory category) { return stocks_[static_cast<size_t>(category)]; }
  const CategoryStock& Stock(EffectCategory category) const { return stocks_[static_cast<size_t>(category)]; }
  void Fill();
  void DestroyPooled();

  bool filled_ = false;
  std::array<CategoryStock, Asset::kEffectCount> stocks_;
  /// Handed back, and still playing out.
  Tresk::Array<CGameParticleObject*> active_;
};
