#pragma once

#include "engine/particles/affectors/particle_tracker.h"
#include "engine/particles/particle_affector.h"

namespace Tresk {

/// Carries each particle round an ellipse, from a random angle and at a random speed of its own.
class ParticleAffectorCircle final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
  bool AppliesToNewParticles() const override { return true; }

 private:
  /// The coordinate that is left to the particle's own motion.
  enum class LockedAxis : uint32_t { None, X, Y, Z };

  struct Orbit {
    float angle = 0;
    float speed = 0;
  };

  const PropertyTable& Properties() const override;
  void OnPropertySet(NameView property) override;
  Vector3 KeepLockedAxis(Vector3 point, const Vector3& previous) const;

  Vector3 center_;
  Vector3 axis_ = Vector3::UnitY;  ///< Of unit length, or zero until the next Apply.
  LockedAxis axisLocked_ = LockedAxis::None;
  float radiusX_ = 2, radiusY_ = 1;
  float minAngularVelocity_ = 0, maxAngularVelocity_ = HalfPi;
  ParticleTracker<Orbit> orbits_;
};

}  // namespace Tresk
