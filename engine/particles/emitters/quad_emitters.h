#pragma once

#include "engine/particles/emitters/emitter_shapes.h"

namespace Tresk {

/// Gives particles four corners, turned and scaled as the node is. It emits nothing on a mesh layer.
class ParticleEmitterQuad : public ParticleEmitter {
 public:
  using ParticleEmitter::ParticleEmitter;
  bool InitParticle(Particle& particle, ParticleKind kind) override;

 protected:
  const PropertyTable& Properties() const override;

 private:
  Vector3 cornerLt_{-1, 1, 0}, cornerRt_{1, 1, 0}, cornerLb_{-1, -1, 0}, cornerRb_{1, -1, 0};
};

using ParticleEmitterQuadPoint = ParticleEmitterPoint<ParticleEmitterQuad>;
using ParticleEmitterQuadBox = ParticleEmitterBox<ParticleEmitterQuad>;

}  // namespace Tresk
