#pragma once

#include "engine/particles/particle_affector.h"

namespace Tresk {

/// Spins sprites in the plane of the screen.
class ParticleAffectorRotation final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;

  float rotation_ = Pi / 4;  ///< Radians per second.
};

/// The properties of the affectors that turn particles about an axis.
class ParticleAffectorAxisRotation : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;

 protected:
  const PropertyTable& Properties() const override;
  Quaternion TurnIn(float dt) const { return Quaternion::FromAxisAngle(Normalized(axis_), rotation_ * dt); }

  Vector3 axis_ = Vector3::UnitY;

 private:
  float rotation_ = Pi / 4;  ///< Radians per second.
};

/// Turns the corners of quads about their centre. A zero axis stands for y.
class ParticleAffectorQuadRotation final : public ParticleAffectorAxisRotation {
 public:
  using ParticleAffectorAxisRotation::ParticleAffectorAxisRotation;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  void OnPropertySet(NameView property) override;
};

/// Turns mesh particles about an axis of their own frame.
class ParticleAffectorMeshRotation final : public ParticleAffectorAxisRotation {
 public:
  using ParticleAffectorAxisRotation::ParticleAffectorAxisRotation;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
};

}  // namespace Tresk
