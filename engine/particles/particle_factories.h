#pragma once

#include "engine/core/containers/hash_map.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

class ParticleAffector;
class ParticleEmitter;
class ParticleLayer;

using ParticleEmitterCreator = PoolPtr<ParticleEmitter> (*)(ParticleLayer& owner);
using ParticleAffectorCreator = PoolPtr<ParticleAffector> (*)(ParticleLayer& owner);

/// Every emitter and affector class, under the type names that resources use for it.
struct ParticleFactories {
  ParticleFactories();

  NameMap<ParticleEmitterCreator> emitters;
  NameMap<ParticleAffectorCreator> affectors;
};

}  // namespace Tresk
