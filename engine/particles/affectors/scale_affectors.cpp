/*
 * Grows particles linearly: each Apply adds a rate times dt to the width and height, to the length
 * of the corner offsets, or to the mesh scale. The quad variant inherits the "scale" property and
 * replaces only Apply; the mesh variant has a rate for each axis.
 */
#include "engine/particles/affectors/scale_affectors.h"

#include <algorithm>
#include <limits>

namespace Tresk {

const PropertyTable& ParticleAffectorScale::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorScale::scale_>("scale"),
      Bind<&ParticleAffectorScale::acceptNegativeScale_>("accept_negative_scale"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorScale::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind == ParticleKind::Mesh) return;
  const float growth = scale_ * dt;
  // lowest() lets sizes below zero pass the max below. With 0, shrinking stops there: width 0.1
  // with growth -0.3 ends at 0, not -0.2.
  const float smallest = acceptNegativeScale_ ? std::numeric_limits<float>::lowest() : 0;
  for (Particle* particle : particles) {
    ParticleSpriteQuad& sprite = AsSpriteQuad(*particle);
    sprite.width = std::max(sprite.width + growth, smallest);
    sprite.height = std::max(sprite.height + growth, smallest);
  }
}

void ParticleAffectorQuadScale::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind != ParticleKind::Quad) return;
  const float growth = scale_ * dt;
  for (Particle* particle : particles) {
    // Growth is a distance, not a factor: with growth 1 the corner (3, 4, 0), of length 5, moves
    // to (3.6, 4.8, 0), of length 6.
    for (Vector3* corner : AsSpriteQuad(*particle).Corners()) *corner += Normalized(*corner) * growth;
  }
}

const PropertyTable& ParticleAffectorMeshScale::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorMeshScale::scale_>("scale"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorMeshScale::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind != ParticleKind::Mesh) return;
  for (Particle* particle : particles) AsMesh(*particle).scale += scale_ * dt;
}

}  // namespace Tresk
