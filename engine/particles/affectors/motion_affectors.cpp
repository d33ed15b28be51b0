/*
 * Steers particles by changing their velocities. The linear force and the randomizer stop there,
 * while the attractor and the deflector also test the coming step, taken as velocity times dt, and
 * move a particle themselves when it would reach their sphere or plane. No state is kept between
 * steps, so each result depends on the particle, the properties, dt and, in the randomizer, the
 * draws.
 */
#include "engine/particles/affectors/motion_affectors.h"

#include "engine/core/math/shapes.h"

namespace Tresk {

const PropertyTable& ParticleAffectorLinearForce::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorLinearForce::force_>("force"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorLinearForce::Apply(ParticleList particles, ParticleKind, float dt) {
  const Vector3 gain = force_ * dt;
  for (Particle* particle : particles) particle->velocity += gain;
}

const PropertyTable& ParticleAffectorAttractor::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorAttractor::position_>("position"),
      Bind<&ParticleAffectorAttractor::force_>("force"),
      Bind<&ParticleAffectorAttractor::allowGravitation_>("allow_gravitation"),
      Bind<&ParticleAffectorAttractor::radius_>("radius"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorAttractor::Apply(ParticleList particles, ParticleKind, float dt) {
  const float pull = force_ * dt;
  for (Particle* particle : particles) {
    // Aims from where the particle would be after this step, not from where it is. The pull has
    // the same strength at any distance.
    const Vector3 direction = Normalized(position_ - (particle->position + particle->velocity * dt));
    particle->velocity += direction * pull;
    // Runs after the pull, so the move tested includes this step's gain. A captured particle is
    // put at the centre, not on the edge of the radius.
    if (!allowGravitation_ && Captures(particle->position, direction, particle->velocity * dt)) {
      particle->position = position_;
      particle->velocity = {};
    }
  }
}

bool ParticleAffectorAttractor::Captures(const Vector3& from, const Vector3& direction,
                                         const Vector3& move) const {
  // Empty when the ray misses the sphere. A particle 1 away from the centre of a radius of 0.1 has
  // 0.9 to go, so a move of 0.95 captures it and one of 0.5 does not.
  const std::optional<float> distance = RayIntersectSphere(from, direction, {position_, radius_});
  return distance && Length(move) >= *distance;
}

const PropertyTable& ParticleAffectorDeflectorPlane::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorDeflectorPlane::planePoint_>("plane_point"),
      Bind<&ParticleAffectorDeflectorPlane::planeNormal_>("plane_normal"),
      Bind<&ParticleAffectorDeflectorPlane::bounciness_>("bounciness"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorDeflectorPlane::Apply(ParticleList particles, ParticleKind, float dt) {
  if (planeNormal_ == Vector3::Zero) return;
  // The offset that makes the distance zero at planePoint_. For a point at height 3 and the normal
  // Y it is -3, so a particle at height 5 is 2 above the plane.
  const Plane plane{planeNormal_, -Dot(planePoint_, planeNormal_) / Length(planeNormal_)};
  for (Particle* particle : particles) {
    const Vector3 move = particle->velocity * dt;
    const float height = plane.SignedDistance(particle->position);
    // Particles on the plane or behind it pass freely. A crossing also means that the move runs
    // against the normal, so the divisor below is negative and not zero.
    const bool crosses = height > 0 && plane.SignedDistance(particle->position + move) <= 0;
    if (!crosses) continue;

    const Vector3 toPlane = move * (-height / Dot(plane.normal, move));
    // A particle 1 above the plane that drops straight down by 4 spends 1 on reaching it. The
    // other 3 turn round and shrink to 1.5 at a bounciness of 0.5.
    particle->position = particle->position + toPlane + (toPlane - move) * bounciness_;
    particle->velocity -= plane.normal * (2 * Dot(particle->velocity, plane.normal));
    // Slows the sideways part too: against the normal Y, a velocity of (1, -4, 0) becomes (1, 4,
    // 0) and then (0.5, 2, 0).
    particle->velocity *= bounciness_;
  }
}

const PropertyTable& ParticleAffectorDirectionRandomizer::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorDirectionRandomizer::percentage_>("percentage"),
      Bind<&ParticleAffectorDirectionRandomizer::randomness_>("randomness"),
      Bind<&ParticleAffectorDirectionRandomizer::keepVelocity_>("keep_velocity"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorDirectionRandomizer::Apply(ParticleList particles, ParticleKind, float dt) {
  for (Particle* particle : particles) {
    // Drawn anew for each particle in each step, so the share is an average and the chosen
    // particles change.
    const bool chosen = percentage_ > Draw(0, 1);
    Vector3& velocity = particle->velocity;
    // A particle at rest has no direction to vary, and it stays at rest.
    if (!chosen || LengthSquared(velocity) == 0) continue;

    const float speed = Length(velocity);
    // With a randomness of 0.5 and a step of 0.02, each component shifts by at most 0.01.
    velocity.z += Draw(-randomness_, randomness_) * dt;
    velocity.y += Draw(-randomness_, randomness_) * dt;
    velocity.x += Draw(-randomness_, randomness_) * dt;
    // Restores the speed measured before the nudge, so that only the direction changes.
    if (keepVelocity_) velocity = Normalized(velocity) * speed;
  }
}

}  // namespace Tresk
