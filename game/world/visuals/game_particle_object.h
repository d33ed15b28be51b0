#pragma once

#include "engine/scene/objects/particle_object.h"
#include "game/world/visuals/effect_category.h"

/// An effect of CParticlePool.
class CGameParticleObject : public Tresk::ParticleObject {
 public:
  static Tresk::PoolPtr<SceneObject> Create(const Tresk::ObjectDefinition* record, Tresk::Scene& owningScene,
                                            Tresk::SubLevelInstance* instance);
  using ParticleObject::ParticleObject;

  /// In the world, unrotated and unscaled.
  void PlaceAt(const Tresk::Vector3& position);
  void SetEmitting(bool on);

  EffectCategory category = EffectCategory::None;
};

/// Makes CGameParticleObject the kind of particle object of every scene that is drawn, and undoes that.
void RegisterParticleObjectFactory();
void RestoreParticleObjectFactory();
