/*
 * Works out how many particles are due in a step and draws their start values from the module's
 * random sequence. The count is cut from an accumulator whose fraction waits for the next step.
 * The layer raises emitted_count and clears first_emission, and both steer the next count. Every
 * draw advances the same sequence, so a change in the order of draws changes what a given seed
 * produces.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>

#include "engine/particles/particle_layer.h"

namespace Tresk {

const PropertyTable& ParticleEmitter::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitter::position_>("position"),
      Bind<&ParticleEmitter::direction_>("direction"),
      Bind<&ParticleEmitter::maxAngle_>("max_angle", PropertyUnit::DegreesInLists),
      Bind<&ParticleEmitter::minSpeed_>("min_speed"),
      Bind<&ParticleEmitter::maxSpeed_>("max_speed"),
      Bind<&ParticleEmitter::minTtl_>("min_ttl"),
      Bind<&ParticleEmitter::maxTtl_>("max_ttl"),
      Bind<&ParticleEmitter::minColor_>("min_color"),
      Bind<&ParticleEmitter::maxColor_>("max_color"),
      Bind<&ParticleEmitter::lockedGrayscale_>("locked_grayscale"),
      Bind<&ParticleEmitter::emissionSpread_>("emission_spread"),
      Bind<&ParticleEmitter::emissionRate_>("emission_rate"),
      Bind<&ParticleEmitter::emission_limit_enabled>("emission_limit_enabled"),
      Bind<&ParticleEmitter::emissionLimit_>("emission_limit"),
  };
  static const PropertyTable table{kBindings, &ParticleModule::Properties()};
  return table;
}

// Leaves `enabled` as it is, so a stopped emitter stays stopped unless something else switches it
// on.
void ParticleEmitter::Reset() {
  ParticleModule::Reset();
  emitted_count = 0;
  emissionAccumulator_ = 0;
  first_emission = true;
}

void ParticleEmitter::SetEmitting(bool on) {
  // Switching on an emitter that already runs must not grant it a fresh limit.
  if (on && !enabled) {
    emitted_count = 0;
    emissionAccumulator_ = 0;
  }
  enabled = on;
}

uint32_t ParticleEmitter::ComputeEmissionCount(float dt) {
  if (!enabled || (emission_limit_enabled && emitted_count >= emissionLimit_)) return 0;

  if (!emissionSpread_) {
    // Here dt plays no part: a rate of 0.25 gives one particle every fourth step.
    emissionAccumulator_ += emissionRate_;
  } else if (first_emission) {
    // The first particle comes at once instead of after 1 / rate seconds. The value is set, not
    // added, so it does not pile up while the layer has yet to try a particle.
    emissionAccumulator_ = 1;
  } else {
    emissionAccumulator_ = static_cast<float>(emissionAccumulator_ + double{emissionRate_} * dt);
  }

  auto count = static_cast<uint32_t>(std::max(TruncateToInt(emissionAccumulator_), 0));
  // Cannot wrap below zero, because a reached limit has returned above. With a limit of 10 and 8
  // emitted, a count of 5 becomes 2.
  if (emission_limit_enabled) count = std::min(count, emissionLimit_ - emitted_count);
  // At 10 per second and a dt of 0.25, 2.5 gives 2 particles and leaves 0.5; the next step then
  // gives 3.
  emissionAccumulator_ -= static_cast<float>(count);
  return count;
}

void ParticleEmitter::InitCommon(Particle& particle) {
  particle.position = DrawPosition();
  InitVelocity(particle);
  InitColour(particle);
  InitLife(particle);
}

void ParticleEmitter::InitVelocity(Particle& particle) {
  const float angle = Draw(0, maxAngle_);
  const float speed = Draw(minSpeed_, maxSpeed_);
  InitDirection(particle, angle);
  particle.velocity *= speed;
}

void ParticleEmitter::InitDirection(Particle& particle, float angle) {
  constexpr float kAlongXTolerance = 1e-6f;
  const Vector3 axis = Normalized(direction_);
  const bool alongX = AbsF(AbsF(axis.x) - 1) <= kAlongXTolerance;
  // Both choices are perpendicular to the axis, but the second vanishes when the axis lies along
  // x.
  const Vector3 across = alongX ? Vector3{-axis.z, 0, axis.x} : Vector3{0, axis.z, -axis.y};
  // The random turn about the axis picks the side. The hinge stays perpendicular to the axis, so
  // turning the axis about it opens exactly `angle`.
  const Vector3 hinge = Normalized(Rotate(Quaternion::FromAxisAngle(axis, Draw(0, TwoPi)), across));
  particle.velocity = Rotate(Quaternion::FromAxisAngle(hinge, angle), axis);
}

void ParticleEmitter::InitColour(Particle& particle) {
  ParticleColor& color = particle.color;
  color.r = ParticleColor::ToByte(Draw(minColor_.r, maxColor_.r));
  // A locked gray makes no draws for green and blue, so it uses up two fewer random numbers.
  color.g = lockedGrayscale_ ? color.r : ParticleColor::ToByte(Draw(minColor_.g, maxColor_.g));
  color.b = lockedGrayscale_ ? color.r : ParticleColor::ToByte(Draw(minColor_.b, maxColor_.b));
  color.a = ParticleColor::ToByte(Draw(minColor_.a, maxColor_.a));
  if (owner_layer->kind != ParticleKind::Mesh) AsSpriteQuad(particle).SetAllColors(color);
}

void ParticleEmitter::InitLife(Particle& particle) {
  particle.total_life = particle.life = Draw(minTtl_, maxTtl_);
}

}  // namespace Tresk
