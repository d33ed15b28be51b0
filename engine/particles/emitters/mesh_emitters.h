#pragma once

#include "engine/particles/emitters/emitter_shapes.h"

namespace Tresk {

/// Hands each particle's colour to its materials. It emits only on a mesh layer.
class ParticleEmitterMesh : public ParticleEmitter {
 public:
  using ParticleEmitter::ParticleEmitter;
  bool InitParticle(Particle& particle, ParticleKind kind) final;

 protected:
  const PropertyTable& Properties() const override;

 private:
  bool lightingEnabled_ = false;
  const InternedString lightingParameter_{"g_material_support_lighting"};
  const InternedString colorParameter_{"g_material_color"};
};

using ParticleEmitterMeshPoint = ParticleEmitterPoint<ParticleEmitterMesh>;
using ParticleEmitterMeshBox = ParticleEmitterBox<ParticleEmitterMesh>;

}  // namespace Tresk
