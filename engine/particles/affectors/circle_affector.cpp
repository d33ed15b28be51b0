/*
 * Places particles on an ellipse by writing their positions outright, without touching their
 * velocities. Apply builds two directions across the axis and turns each particle's tracked angle
 * into a point in that plane. Angles and speeds live in the tracker rather than in the particles,
 * so Apply has to run over the list for an orbit to advance.
 */
#include "engine/particles/affectors/circle_affector.h"

namespace Tresk {

const PropertyTable& ParticleAffectorCircle::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorCircle::center_>("center"),
      Bind<&ParticleAffectorCircle::axis_>("axis"),
      Bind<&ParticleAffectorCircle::axisLocked_>("axis_locked"),
      Bind<&ParticleAffectorCircle::radiusX_>("radius_x"),
      Bind<&ParticleAffectorCircle::radiusY_>("radius_y"),
      Bind<&ParticleAffectorCircle::minAngularVelocity_>("min_angular_velocity", PropertyUnit::Degrees),
      Bind<&ParticleAffectorCircle::maxAngularVelocity_>("max_angular_velocity", PropertyUnit::Degrees),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorCircle::OnPropertySet(NameView property) {
  if (property == "axis"_name) axis_ = Normalized(axis_);
}

void ParticleAffectorCircle::Apply(ParticleList particles, ParticleKind, float dt) {
  constexpr float kParallelTolerance = 0.001f;
  if (axis_ == Vector3::Zero) axis_ = Vector3::UnitY;
  // Near the Y axis a cross product with Y would all but vanish, so Z stands in. For the axis Y
  // itself the tangent is X and the binormal is minus Z.
  const bool upright = AbsF(AbsF(axis_.y) - 1) <= kParallelTolerance;
  // These are left as long as they come out, so a tilted axis shrinks the orbit.
  const Vector3 tangent = Cross(axis_, upright ? Vector3::UnitZ : Vector3::UnitY);
  // As long as the tangent, since the axis is a unit vector at right angles to it. An axis 30
  // degrees from Y makes both 0.5 long and halves both radii.
  const Vector3 binormal = Cross(axis_, tangent);

  orbits_.ForEach(particles, [&](Particle& particle, Orbit& orbit, bool isFresh) {
    if (isFresh) {
      orbit.angle = Draw(0, TwoPi);
      orbit.speed = Draw(minAngularVelocity_, maxAngularVelocity_);
    } else {
      orbit.angle = static_cast<float>(orbit.angle + double{orbit.speed} * dt);
    }
    const Vector3 point =
        center_ + tangent * CosF(orbit.angle) * radiusX_ + binormal * SinF(orbit.angle) * radiusY_;
    // A new particle takes the whole point. A later step leaves the locked coordinate as it finds
    // it, even when the orbit is fresh.
    particle.position = particle.IsNew() ? point : KeepLockedAxis(point, particle.position);
  });
}

Vector3 ParticleAffectorCircle::KeepLockedAxis(Vector3 point, const Vector3& previous) const {
  if (axisLocked_ == LockedAxis::X) point.x = previous.x;
  if (axisLocked_ == LockedAxis::Y) point.y = previous.y;
  if (axisLocked_ == LockedAxis::Z) point.z = previous.z;
  return point;
}

}  // namespace Tresk
