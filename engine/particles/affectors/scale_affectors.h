#pragma once

#include "engine/particles/particle_affector.h"

namespace Tresk {

/// Grows the width and height of sprites by "scale" units a second.
class ParticleAffectorScale : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 protected:
  const PropertyTable& Properties() const override;

  float scale_ = 1;

 private:
  bool acceptNegativeScale_ = false;
};

/// Moves the corners of quads away from their centre. "accept_negative_scale" has no effect on them.
class ParticleAffectorQuadScale final : public ParticleAffectorScale {
 public:
  using ParticleAffectorScale::ParticleAffectorScale;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
};

/// Adds "scale" to the scale of mesh particles every second.
class ParticleAffectorMeshScale final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;

  Vector3 scale_ = Vector3::One;
};

}  // namespace Tresk
