#pragma once

#include "engine/particles/affectors/particle_tracker.h"
#include "engine/particles/particle_affector.h"

namespace Tresk {

/// Steps sprites and quads through the tiles of an atlas, row by row.
class ParticleAffectorTextureAnimator final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
  bool AppliesToNewParticles() const override { return true; }

 private:
  const PropertyTable& Properties() const override;

  uint32_t nbTileU_ = 1, nbTileV_ = 1;
  float speed_ = 1;  ///< Rounds of the whole atlas per second.
  bool randomStartTile_ = false;
  ParticleTracker<float> frames_;  ///< In tiles, with a fraction.
};

/// Scrolls the texture of one sub-mesh of mesh particles.
class ParticleAffectorMeshUVTranslation final : public ParticleAffector {
 public:
  using ParticleAffector::ParticleAffector;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
  void PrepareRender(ParticleList particles, ParticleKind kind, float dt) override;

 private:
  const PropertyTable& Properties() const override;

  float uSpeed_ = 0.01f, vSpeed_ = 0.01f;
  bool uClamped_ = false, vClamped_ = false;
  uint32_t submeshIdx_ = 0;
  const InternedString uParameter_{"g_delta_u"};
  const InternedString vParameter_{"g_delta_v"};
};

}  // namespace Tresk
