#pragma once

#include "engine/particles/emitters/emitter_shapes.h"

namespace Tresk {

/// Gives particles a size, an angle and a spin. On a mesh layer it sets only what all particles have.
class ParticleEmitterSprite : public ParticleEmitter {
 public:
  using ParticleEmitter::ParticleEmitter;
  bool InitParticle(Particle& particle, ParticleKind kind) final;

 protected:
  const PropertyTable& Properties() const override;

  /// The shapes differ in the order of their draws, which decides what a seed produces.
  virtual void InitStartValues(Particle& particle) { InitCommon(particle); }
  virtual void InitSizeAndSpin(ParticleSpriteQuad& sprite);

  void InitSize(ParticleSpriteQuad& sprite);
  void InitAngularVelocity(ParticleSpriteQuad& sprite);

 private:
  float minAngularVelocity_ = 0, maxAngularVelocity_ = 0;
  float minWidth_ = 0, maxWidth_ = 1;
  float minHeight_ = 0, maxHeight_ = 1;
  bool lockedHeight_ = false;
  float minRotation_ = 0, maxRotation_ = 0;  ///< Radians, in property lists too.
};

using ParticleEmitterSpritePoint = ParticleEmitterPoint<ParticleEmitterSprite>;
using ParticleEmitterSpriteBox = ParticleEmitterBox<ParticleEmitterSprite>;

/// Emits from a rectangle that lies across its normal.
class ParticleEmitterSpritePlane final : public ParticleEmitterSprite {
 public:
  using ParticleEmitterSprite::ParticleEmitterSprite;

 private:
  const PropertyTable& Properties() const override;
  Vector3 DrawPosition() override;

  float width_ = 1, height_ = 1;
  Vector3 normal_ = Vector3::UnitY;
};

/// Emits from an elliptic ring around the y axis.
class ParticleEmitterSpriteRing final : public ParticleEmitterSprite {
 public:
  using ParticleEmitterSprite::ParticleEmitterSprite;

 private:
  const PropertyTable& Properties() const override;
  Vector3 DrawPosition() override;
  void InitStartValues(Particle& particle) override;

  float width_ = 1, height_ = 1, depth_ = 1;
  float innerSizeX_ = 0.5f, innerSizeY_ = 0.5f;  ///< The hole, as fractions of the width and the depth.
};

/// Emits from inside a sphere, or from its surface when it is hollow.
class ParticleEmitterSpriteSphere final : public ParticleEmitterSprite {
 public:
  using ParticleEmitterSprite::ParticleEmitterSprite;

 private:
  const PropertyTable& Properties() const override;
  Vector3 DrawPosition() override;
  void InitSizeAndSpin(ParticleSpriteQuad& sprite) override;

  float radius_ = 1;
  bool hollow_ = false;
};

}  // namespace Tresk
