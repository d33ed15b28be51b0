/*
 * Turns particles by a rate times dt on each Apply, and leaves the list alone when its kind is not
 * the one the affector handles. Sprites gain angle directly; the quad and mesh affectors share
 * axis and rate through their base, whose TurnIn gives one quaternion per call for the whole list.
 */
#include "engine/particles/affectors/rotation_affectors.h"

namespace Tresk {

const PropertyTable& ParticleAffectorRotation::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorRotation::rotation_>("rotation", PropertyUnit::Degrees),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorRotation::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind != ParticleKind::Sprite) return;
  for (Particle* particle : particles) AsSpriteQuad(*particle).angle += rotation_ * dt;
}

const PropertyTable& ParticleAffectorAxisRotation::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorAxisRotation::axis_>("axis"),
      Bind<&ParticleAffectorAxisRotation::rotation_>("rotation", PropertyUnit::Degrees),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorQuadRotation::OnPropertySet(NameView property) {
  // A zero axis has no direction to normalise, so y takes its place; (0, 2, 0) becomes (0, 1, 0).
  if (property == "axis"_name) axis_ = axis_ == Vector3::Zero ? Vector3::UnitY : Normalized(axis_);
}

void ParticleAffectorQuadRotation::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind != ParticleKind::Quad) return;
  const Quaternion turn = TurnIn(dt);
  for (Particle* particle : particles) {
    // Corners are offsets from the particle's position, so rotating them as plain vectors leaves
    // the quad where it is.
    for (Vector3* corner : AsSpriteQuad(*particle).Corners()) *corner = Rotate(turn, *corner);
  }
}

void ParticleAffectorMeshRotation::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind != ParticleKind::Mesh) return;
  const Quaternion turn = TurnIn(dt);
  for (Particle* particle : particles) {
    Quaternion& rotation = AsMesh(*particle).rotation;
    // The turn stands on the right so that the axis is read in the mesh's own frame; swapped, the
    // axis would not follow the mesh.
    rotation = rotation * turn;
  }
}

}  // namespace Tresk
