#pragma once

#include "engine/particles/particle_affector.h"

namespace Tresk {

/// Accelerates every particle alike.
class ParticleAffectorLinearForce final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;

  Vector3 force_ = Vector3::UnitY;
};

/// Pulls particles towards a point and, unless they may gravitate, holds those that reach its radius.
class ParticleAffectorAttractor final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;
  bool Captures(const Vector3& from, const Vector3& direction, const Vector3& move) const;

  Vector3 position_;
  float force_ = 1;
  bool allowGravitation_ = false;
  float radius_ = 0.1f;
};

/// Bounces particles off the front of a plane, whose normal must have unit length.
class ParticleAffectorDeflectorPlane final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;

  Vector3 planePoint_;
  Vector3 planeNormal_ = Vector3::UnitY;
  float bounciness_ = 0.5f;
};

/// Nudges the velocity of a share of the moving particles in each step.
class ParticleAffectorDirectionRandomizer final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;

  float percentage_ = 0.5f;  ///< 0 to 1.
  float randomness_ = 0.5f;
  bool keepVelocity_ = true;
};

}  // namespace Tresk
