/*
 * Starts sprites with a size, spin and angle, and picks birth positions on a plane, in a ring or
 * in a sphere. InitParticle fixes the sequence of start values, size and spin, then angle, and the
 * shapes step in by overriding DrawPosition or the two Init hooks. Random numbers are consumed in
 * that sequence, so adding, removing or moving a draw changes what a seed gives for those that
 * follow.
 */
#include "engine/particles/emitters/sprite_emitters.h"

namespace Tresk {

const PropertyTable& ParticleEmitterSprite::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterSprite::minAngularVelocity_>("min_angular_velocity", PropertyUnit::DegreesInLists),
      Bind<&ParticleEmitterSprite::maxAngularVelocity_>("max_angular_velocity", PropertyUnit::DegreesInLists),
      Bind<&ParticleEmitterSprite::minWidth_>("min_width"),
      Bind<&ParticleEmitterSprite::maxWidth_>("max_width"),
      Bind<&ParticleEmitterSprite::minHeight_>("min_height"),
      Bind<&ParticleEmitterSprite::maxHeight_>("max_height"),
      Bind<&ParticleEmitterSprite::lockedHeight_>("locked_height"),
      Bind<&ParticleEmitterSprite::minRotation_>("min_rotation"),
      Bind<&ParticleEmitterSprite::maxRotation_>("max_rotation"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitter::Properties()};
  return table;
}

bool ParticleEmitterSprite::InitParticle(Particle& particle, ParticleKind kind) {
  InitStartValues(particle);
  // A mesh record has none of the sprite fields, so it must leave before the cast.
  if (kind == ParticleKind::Mesh) return true;

  ParticleSpriteQuad& sprite = AsSpriteQuad(particle);
  InitSizeAndSpin(sprite);
  sprite.angle = Draw(minRotation_, maxRotation_);
  sprite.ShowWholeTexture();
  return true;
}

void ParticleEmitterSprite::InitSizeAndSpin(ParticleSpriteQuad& sprite) {
  InitSize(sprite);
  InitAngularVelocity(sprite);
}

void ParticleEmitterSprite::InitSize(ParticleSpriteQuad& sprite) {
  sprite.width = Draw(minWidth_, maxWidth_);
  // A locked height makes no draw of its own, so switching it also shifts the draws that come
  // after.
  sprite.height = lockedHeight_ ? sprite.width : Draw(minHeight_, maxHeight_);
}

void ParticleEmitterSprite::InitAngularVelocity(ParticleSpriteQuad& sprite) {
  sprite.angular_velocity = Draw(minAngularVelocity_, maxAngularVelocity_);
}

const PropertyTable& ParticleEmitterSpritePlane::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterSpritePlane::width_>("width"),
      Bind<&ParticleEmitterSpritePlane::height_>("height"),
      Bind<&ParticleEmitterSpritePlane::normal_>("normal"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitterSprite::Properties()};
  return table;
}

Vector3 ParticleEmitterSpritePlane::DrawPosition() {
  constexpr float kUprightTolerance = 0.001f;
  // Both offsets are drawn in statements of their own because C++ does not fix the order in which
  // the operands of a sum are evaluated.
  const float along = DrawAround(0, width_);
  const float across = DrawAround(0, height_);
  const Vector3 back = Normalized(-normal_);
  // The reference must not be parallel to the normal, or the cross product would vanish. The
  // normal (0, 1, 0) takes z, which lays the width along x and the height along z; (1, 0, 0) takes
  // y, which lays the width along z and the height along y.
  const Vector3 reference = AbsF(normal_.y) > kUprightTolerance ? Vector3::UnitZ : Vector3::UnitY;
  const Vector3 tangent = Normalized(Cross(reference, back));
  // back and tangent are perpendicular unit vectors, so their cross product needs no normalising.
  return position_ + tangent * along + Cross(back, tangent) * across;
}

const PropertyTable& ParticleEmitterSpriteRing::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterSpriteRing::width_>("width"),
      Bind<&ParticleEmitterSpriteRing::height_>("height"),
      Bind<&ParticleEmitterSpriteRing::depth_>("depth"),
      Bind<&ParticleEmitterSpriteRing::innerSizeX_>("inner_size_x"),
      Bind<&ParticleEmitterSpriteRing::innerSizeY_>("inner_size_y"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitterSprite::Properties()};
  return table;
}

Vector3 ParticleEmitterSpriteRing::DrawPosition() {
  const float angle = Draw(0, TwoPi);
  // Each reach runs from the edge of the hole to the rim, as a fraction of the half extent. With
  // width 1, angle 0 and a reach of 0.8, x is 1 * 1 * 0.8 * 0.5 = 0.4 from the centre.
  const float reachX = Draw(innerSizeX_, 1);
  const float reachZ = Draw(innerSizeY_, 1);
  const float level = 2 * Draw(0, 1) - 1;
  return position_ +
         Vector3{width_ * CosF(angle) * reachX, level * height_, depth_ * SinF(angle) * reachZ} * 0.5f;
}

// Spells out the steps instead of calling InitCommon, which fixes the order of draws for the ring:
// position, colour, velocity, life.
void ParticleEmitterSpriteRing::InitStartValues(Particle& particle) {
  particle.position = DrawPosition();
  InitColour(particle);
  InitVelocity(particle);
  InitLife(particle);
}

const PropertyTable& ParticleEmitterSpriteSphere::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterSpriteSphere::radius_>("radius"),
      Bind<&ParticleEmitterSpriteSphere::hollow_>("hollow"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitterSprite::Properties()};
  return table;
}

Vector3 ParticleEmitterSpriteSphere::DrawPosition() {
  // A hollow sphere skips this draw. Otherwise the draw is taken off the radius: with radius 2, a
  // draw of 0.5 gives a distance of 1.5.
  const float distance = hollow_ ? radius_ : radius_ - Draw(0, radius_);
  const float longitude = Draw(0, TwoPi);
  const float latitude = Draw(-HalfPi, HalfPi);
  // Shrinks the horizontal circle towards the poles so that the direction keeps length 1: at 60
  // degrees, flat is 0.5 and the height about 0.866.
  const float flat = CosF(latitude);
  return position_ + Vector3{CosF(longitude) * flat, SinF(latitude), SinF(longitude) * flat} * distance;
}

// Draws the spin before the size, the reverse of the base class.
void ParticleEmitterSpriteSphere::InitSizeAndSpin(ParticleSpriteQuad& sprite) {
  InitAngularVelocity(sprite);
  InitSize(sprite);
}

}  // namespace Tresk
