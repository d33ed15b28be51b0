/*
 * Builds a trail of quads, each spanning the gap between the node's last recorded placement and
 * its present one. InitParticle drops dead segments, adds one if the node has moved, turned or
 * been rescaled, and then spreads fade and texture anew over the whole trail. The first emission
 * only records the front edge, since there is nothing to span yet.
 */
#include "engine/particles/emitters/ribbon_emitter.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene_node.h"

namespace Tresk {

ParticleEmitterQuadRibbon::ParticleEmitterQuadRibbon(ParticleLayer& owner) : ParticleEmitterQuad(owner) {
  segments_.Reserve(owner.system->spriteQuadPool.Size());
}

const PropertyTable& ParticleEmitterQuadRibbon::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterQuadRibbon::width_>("width"),
      Bind<&ParticleEmitterQuadRibbon::axis_>("axis"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitterQuad::Properties()};
  return table;
}

void ParticleEmitterQuadRibbon::Reset() {
  ParticleEmitterQuad::Reset();
  segments_.Clear();
}

bool ParticleEmitterQuadRibbon::InitParticle(Particle& particle, ParticleKind kind) {
  SceneNode* node = owner_layer->system->owner->node;
  if (kind == ParticleKind::Mesh || !node) return false;

  const Transform& placement = node->GetWorldTransform();
  const Vector3 halfEdge = TransformDirection(node->GetWorldMatrix(), axis_) * (width_ * 0.5f);
  ParticleSpriteQuad& quad = AsSpriteQuad(particle);
  quad.position = position_;
  quad.corner_lt = -halfEdge;
  quad.corner_rt = halfEdge;

  // Dead segments go first: their records may already belong to other particles, which
  // GradeSegments would recolour.
  DropDeadSegments();
  const bool grows = !first_emission && placement != lastPlacement_;
  // InitSegment reads leftPoint_ and rightPoint_ as the back edge, so it must run before they move
  // to the new front edge; otherwise the segment would have no length.
  if (grows) InitSegment(quad, placement.position);
  if (grows || first_emission) {
    lastPlacement_ = placement;
    leftPoint_ = placement.position - halfEdge;
    rightPoint_ = placement.position + halfEdge;
  }
  GradeSegments();
  return grows;
}

void ParticleEmitterQuadRibbon::InitSegment(ParticleSpriteQuad& quad, const Vector3& nodePosition) {
  // The corners are relative to the node's present position: after a move from z = 0 to z = 2, a
  // left point at (-0.5, 0, 0) becomes (-0.5, 0, -2).
  quad.corner_lb = leftPoint_ - nodePosition;
  quad.corner_rb = rightPoint_ - nodePosition;
  quad.velocity = {};
  quad.SetAllColors({255, 255, 255, 255});
  // The lifetime is not drawn at random, so with an unchanged minTtl_ the trail dies from its
  // oldest end.
  quad.total_life = quad.life = minTtl_;
  segments_.PushBack({&quad, quad.generation});
}

void ParticleEmitterQuadRibbon::DropDeadSegments() {
  const auto dead =
      std::ranges::remove_if(segments_, [](const Segment& segment) { return !segment.IsAlive(); });
  // remove_if keeps the survivors in order, which the grading relies on, and returns the leftover
  // tail, whose size is the number of dead segments.
  segments_.Truncate(segments_.Size() - dead.size());
}

void ParticleEmitterQuadRibbon::GradeSegments() {
  const size_t count = segments_.Size();
  for (size_t k = 0; k < count; ++k) {
    const float step = 1 / static_cast<float>(count);
    const double middle = static_cast<double>(k) * step;
    // Neighbours share the value at their joint, and the ends are pinned to 0 and 1. With 4
    // segments, k = 1 runs from 0.125 to 0.375, and k = 2 starts at 0.375.
    const float back = k == 0 ? 0 : static_cast<float>(middle - step / 2);
    const float front = k + 1 == count ? 1 : static_cast<float>(middle + step / 2);

    ParticleSpriteQuad& quad = *segments_[k].quad;
    quad.color_rt = quad.color = quad.color.WithAlpha(ParticleColor::ToByte(front));
    quad.color_rb = quad.color_lb = quad.color_lb.WithAlpha(ParticleColor::ToByte(back));
    quad.uv_offset = {0, 1 - back};
    quad.uv_size = {1, step};
  }
}

}  // namespace Tresk
