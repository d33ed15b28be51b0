#pragma once

#include "engine/core/time/clock.h"
#include "engine/particles/particle_layer.h"
#include "engine/particles/particle_pool.h"

namespace Tresk {

class ParticleObject;
struct RenderOperation;
class RenderQueue;
class RenderView;

/// A running instance of a particle system resource, which must outlive it. All its particles are allocated
/// when it is made: when the layers ask for more than are free, they share those in proportion.
class ParticleSystem {
 public:
  /// Layers without their material or mesh are left out.
  ParticleSystem(ParticleObject& object, const ParticleSystemResource& source);
  ~ParticleSystem();
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  /// One step of `clock`: expiry, timed events, affectors, motion, emission and bounds.
  void Update();
  /// Kills every particle and rewinds the clock, which replays the timed events. `reload` also restores the
  /// properties of the emitters and affectors.
  void Reset(bool reload);

  void SetEmitting(bool on);
  /// Whether every layer has an emitter that is enabled.
  bool IsEmitting() const;
  bool HasLiveParticles() const;

  /// See ParticleLayer::SortByDepth.
  void SortLayers(const Vector3& direction);
  /// Writes the sprites and quads into the dynamic vertex streams and queues one draw for each layer.
  /// Particles that no longer fit this frame are not drawn.
  void FillVertices(RenderQueue& queue, RenderOperation& operation, const RenderView& view,
                    float depth) const;

  ParticleObject* const owner;
  const ParticleSystemResource* const resource;
  const InternedString name;
  const PoolPtr<Clock> clock;  ///< At first a child of the scene's.
  const bool localSpace;       ///< Particles move with the owner's node after their birth.

  ParticlePool<ParticleSpriteQuad> spriteQuadPool;
  ParticlePool<ParticleMesh> meshPool;
  Array<PoolPtr<ParticleLayer>> layers{Pools::particle};

  /// Around the particles, in their own space.
  Vector3 boundsMin, boundsMax;
  /// The same in the world. Without particles they are a point at the owner's node.
  Vector3 boxCenter, boxHalfExtents;
  Vector3 sphereCenter;
  float sphereRadius = 0;

  Color colorScale = Color::White;
  Color colorBias;

 private:
  void FireEvents();
  void Fire(const ParticleEvent& event);
  void EmitParticles(float dt);
  void FitCountsToPool(bool forMeshes);
  void UpdateWorldBounds();

  Array<uint32_t> emitCounts_{Pools::particle};  ///< For each layer, in this step.
};

}  // namespace Tresk
