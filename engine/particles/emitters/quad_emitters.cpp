/*
 * Starts particles as quads by copying the four configured corners into the record, turned and
 * scaled by the node's world matrix unless the system is in local space. This happens once, at
 * birth, so a node that turns later does not turn the quads already emitted.
 */
#include "engine/particles/emitters/quad_emitters.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene_node.h"

namespace Tresk {

const PropertyTable& ParticleEmitterQuad::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterQuad::cornerLt_>("corner_lt"),
      Bind<&ParticleEmitterQuad::cornerRt_>("corner_rt"),
      Bind<&ParticleEmitterQuad::cornerLb_>("corner_lb"),
      Bind<&ParticleEmitterQuad::cornerRb_>("corner_rb"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitter::Properties()};
  return table;
}

bool ParticleEmitterQuad::InitParticle(Particle& particle, ParticleKind kind) {
  // Sprites and quads share one record type; a mesh record is another, and the cast below does not
  // check.
  if (kind == ParticleKind::Mesh) return false;
  InitCommon(particle);

  const ParticleSystem& system = *owner_layer->system;
  SceneNode* node = system.owner->node;
  const Matrix34& toWorld = node && !system.localSpace ? node->GetWorldMatrix() : Matrix34::Identity;
  ParticleSpriteQuad& quad = AsSpriteQuad(particle);
  quad.ShowWholeTexture();
  // Corners are offsets from the position, so they are transformed as directions, without the
  // node's translation.
  quad.corner_lt = TransformDirection(toWorld, cornerLt_);
  quad.corner_rt = TransformDirection(toWorld, cornerRt_);
  quad.corner_lb = TransformDirection(toWorld, cornerLb_);
  quad.corner_rb = TransformDirection(toWorld, cornerRb_);
  return true;
}

}  // namespace Tresk
