#pragma once

#include "engine/core/math/transform.h"
#include "engine/core/memory/module_pools.h"
#include "engine/particles/particle_affector.h"
#include "engine/particles/particle_emitter.h"

namespace Tresk {

class ParticleSystem;

/// Particles of one kind and one look, with the emitter that makes them and the affectors that change them.
/// It borrows the particles from its system's pools.
class ParticleLayer {
 public:
  ParticleLayer(const ParticleLayerDefinition& layerDefinition, ParticleSystem& owner);
  ~ParticleLayer();
  ParticleLayer(const ParticleLayer&) = delete;
  ParticleLayer& operator=(const ParticleLayer&) = delete;

  /// Resets the emitter and the affectors and kills every particle. `reload` also restores their properties.
  void Reset(bool reload);
  /// The layer must have a live particle.
  void KillFirst() { Kill(0); }
  void KillAll();

  /// The stages of ParticleSystem::Update, in its order. The last two grow the system's bounds.
  void KillExpired(float dt);
  void ApplyAffectors(float dt);
  void Integrate(float dt);
  /// A layer whose material or mesh is missing still counts its requests and takes its share of the pool.
  /// Without a material its particles live but are not drawn; without a mesh none is made.
  void Emit(uint32_t count, float dt, const Transform& nodeToWorld);

  /// Orders the particles by their position along `direction`, if `depthSort` asks for it.
  void SortByDepth(const Vector3& direction);

  ParticleSystem* const system;
  const ParticleLayerDefinition* const definition;
  const InternedString name;
  const ParticleKind kind;
  bool depthSort = false;  ///< Never set by the engine. Has no effect on meshes, which the queues sort.
  PoolPtr<RenderMaterial> material;  ///< Null for mesh particles. Over no resource when its entry is missing.
  Array<Particle*> live;
  PoolPtr<ParticleEmitter> emitter;                             ///< Null when none is defined or known.
  Array<PoolPtr<ParticleAffector>> affectors{Pools::particle};  ///< Those of unknown types are left out.

 private:
  void CreateModules();
  void Kill(size_t liveIndex);
  bool TryToInit(Particle& particle);

  Array<Particle*>& free_;
  bool dirty_ = false;  ///< Particles have changed since the last sort.
};

}  // namespace Tresk
