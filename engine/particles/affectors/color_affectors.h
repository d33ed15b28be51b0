#pragma once

#include "engine/particles/particle_affector.h"

namespace Tresk {

/// Fades particles in, holds them and fades them out. The lengths are fractions of each particle's life.
class ParticleAffectorAlphaModificator final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
  bool AppliesToNewParticles() const override { return true; }

 private:
  const PropertyTable& Properties() const override;
  float AlphaOf(const Particle& particle) const;

  float attackAlphaStart_ = 0, attackAlphaEnd_ = 1, attackLength_ = 0.5f;
  float sustainAlpha_ = 1;
  float decayAlphaStart_ = 1, decayAlphaEnd_ = 0, decayLength_ = 0.5f;
};

/// Turns particles to a colour between two fractions of their life.
class ParticleAffectorColorAttractor final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
  bool AppliesToNewParticles() const override { return true; }

 private:
  const PropertyTable& Properties() const override;

  Color color_ = Color::White;
  bool affectsAlpha_ = false;
  float start_ = 0, end_ = 1;
};

}  // namespace Tresk
