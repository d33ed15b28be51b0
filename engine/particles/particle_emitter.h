#pragma once

#include "engine/particles/particle_module.h"

namespace Tresk {

/// Decides how many particles a layer gets each step, and gives them their start values.
class ParticleEmitter : public ParticleModule {
 public:
  using ParticleModule::ParticleModule;

  void Reset() override;
  /// Switching on starts the count towards the emission limit anew.
  void SetEmitting(bool on);

  /// The particles due in a step of `dt` seconds. The fraction left over is carried to the next step.
  uint32_t ComputeEmissionCount(float dt);
  /// Position and velocity are relative to the object's node. False when no particle is to be born.
  virtual bool InitParticle(Particle& particle, ParticleKind kind) = 0;

  bool emission_limit_enabled = false;
  uint32_t emitted_count = 0;  ///< Since the last reset or switching on, refused particles included.
  bool first_emission = true;  ///< The layer clears it after every InitParticle.

 protected:
  const PropertyTable& Properties() const override;

  /// Where a particle is born: the emitter's own position, unless it has a shape.
  virtual Vector3 DrawPosition() { return position_; }
  float DrawAround(float center, float size) { return Draw(center - size / 2, center + size / 2); }

  /// Position, velocity, colour and life, drawn in this order.
  void InitCommon(Particle& particle);
  void InitVelocity(Particle& particle);
  void InitColour(Particle& particle);
  void InitLife(Particle& particle);

  Vector3 position_;
  float minTtl_ = 1, maxTtl_ = 5;

 private:
  /// Writes into the velocity a unit vector at `angle` from the cone's axis, on a random side.
  void InitDirection(Particle& particle, float angle);

  Vector3 direction_ = Vector3::UnitY;
  float maxAngle_ = Pi;
  float minSpeed_ = 0, maxSpeed_ = 0;
  Color minColor_ = Color::Black, maxColor_ = Color::White;
  bool lockedGrayscale_ = false;
  bool emissionSpread_ = true;
  float emissionRate_ = 1;  ///< Per second when spread, else per step.
  uint32_t emissionLimit_ = 0;
  float emissionAccumulator_ = 0;
};

}  // namespace Tresk
