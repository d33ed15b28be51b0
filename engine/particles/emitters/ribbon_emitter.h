#pragma once

#include "engine/core/math/transform.h"
#include "engine/particles/emitters/quad_emitters.h"

namespace Tresk {

/// Leaves a trail of quads behind the moving node: opaque at the node, transparent at its oldest end, with
/// the texture stretched once along it. It emits nothing on a mesh layer.
class ParticleEmitterQuadRibbon final : public ParticleEmitterQuad {
 public:
  explicit ParticleEmitterQuadRibbon(ParticleLayer& owner);

  void Reset() override;
  bool InitParticle(Particle& particle, ParticleKind kind) override;

 private:
  struct Segment {
    /// The pool may have given the record to another particle since.
    bool IsAlive() const { return quad->alive && quad->generation == generation; }

    ParticleSpriteQuad* quad = nullptr;
    uint32_t generation = 0;
  };

  const PropertyTable& Properties() const override;

  void InitSegment(ParticleSpriteQuad& quad, const Vector3& nodePosition);
  void DropDeadSegments();
  void GradeSegments();

  float width_ = 1;
  Vector3 axis_ = Vector3::UnitX;

  /// Where the node, and the two ends of the trail's front edge, last were in the world.
  Transform lastPlacement_;
  Vector3 leftPoint_, rightPoint_;
  Array<Segment> segments_;  ///< Oldest first.
};

}  // namespace Tresk
