/*
 * Moves the part of a texture that particles show. The atlas animator tracks a fractional tile
 * number for each particle and turns it into a uv offset and size. The mesh scroller works in two
 * stages: Apply advances the offsets kept on each mesh and queues an entry with the particles it
 * changed, and PrepareRender copies the offsets of the particles it is given to their materials.
 */
#include "engine/particles/affectors/texture_affectors.h"

#include <algorithm>

#include "engine/graphics/material/render_material.h"
#include "engine/particles/particle_globals.h"

namespace Tresk {

const PropertyTable& ParticleAffectorTextureAnimator::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorTextureAnimator::nbTileU_>("nb_tile_u"),
      Bind<&ParticleAffectorTextureAnimator::nbTileV_>("nb_tile_v"),
      Bind<&ParticleAffectorTextureAnimator::speed_>("speed"),
      Bind<&ParticleAffectorTextureAnimator::randomStartTile_>("random_start_tile"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorTextureAnimator::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind == ParticleKind::Mesh) return;
  // A tile count of 0 is taken as 1, which keeps the divisions below finite.
  const auto columns = static_cast<float>(std::max(nbTileU_, 1u));
  const auto rows = static_cast<float>(std::max(nbTileV_, 1u));
  const float tiles = columns * rows;
  const Vector2 tileSize{1 / columns, 1 / rows};

  frames_.ForEach(particles, [&](Particle& particle, float& frame, bool isFresh) {
    if (isFresh) {
      frame = randomStartTile_ ? FloorF(Draw(0, 1) * (tiles - 1)) : 0;
    } else {
      // The speed counts whole atlases, hence the factor tiles: with 4 by 2 tiles, speed 1 and dt
      // 0.25 the frame advances by 2, and from 7 it wraps to 1.
      frame = FmodF(static_cast<float>(double{tiles * speed_} * dt + frame), tiles);
    }
    const float tile = FloorF(frame);
    // With 4 columns and 2 rows, tile 5 is in row 1 and column 5 - 4 * 1 = 1, so its offset is
    // (0.25, 0.5).
    const float row = FloorF(tile / columns);
    AsSpriteQuad(particle).uv_size = tileSize;
    AsSpriteQuad(particle).uv_offset = Vector2{tile - columns * row, row} * tileSize;
  });
}

const PropertyTable& ParticleAffectorMeshUVTranslation::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorMeshUVTranslation::uSpeed_>("u_speed"),
      Bind<&ParticleAffectorMeshUVTranslation::vSpeed_>("v_speed"),
      Bind<&ParticleAffectorMeshUVTranslation::uClamped_>("u_clamped"),
      Bind<&ParticleAffectorMeshUVTranslation::vClamped_>("v_clamped"),
      Bind<&ParticleAffectorMeshUVTranslation::submeshIdx_>("submesh_idx"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorMeshUVTranslation::Apply(ParticleList particles, ParticleKind kind, float dt) {
  if (kind != ParticleKind::Mesh || particles.empty()) return;
  AffectorPrepareEntry& entry = ParticleGlobals::PushPrepareEntry();
  entry.affector = this;
  entry.frame_time = dt;
  entry.particles.Reserve(particles.size());

  const auto scroll = [dt](float& offset, float speed, bool clamped) {
    offset = static_cast<float>(double{speed} * dt + offset);
    // A clamped scroll comes to rest at the edge: 0.995 + 0.01 stays at 1.
    if (clamped) offset = Saturate(offset);
  };
  for (Particle* particle : particles) {
    ParticleMesh& mesh = AsMesh(*particle);
    // The offset arrays hold one value for each sub-mesh, so the index must be checked before they
    // are read. A mesh without that sub-mesh stays out of the entry.
    if (submeshIdx_ >= mesh.SubMeshCount()) continue;
    scroll(mesh.u_offsets[submeshIdx_], uSpeed_, uClamped_);
    scroll(mesh.v_offsets[submeshIdx_], vSpeed_, vClamped_);
    entry.particles.PushBack(particle);
  }
}

void ParticleAffectorMeshUVTranslation::PrepareRender(ParticleList particles, ParticleKind, float) {
  for (Particle* particle : particles) {
    const ParticleMesh& mesh = AsMesh(*particle);
    RenderMaterial* material = mesh.SubMeshMaterial(submeshIdx_);
    // A material that is not null also proves the index in range, so the offsets are read only
    // after that test. The v offset is skipped when setting u returns false.
    if (material && material->Set(uParameter_, mesh.u_offsets[submeshIdx_])) {
      material->Set(vParameter_, mesh.v_offsets[submeshIdx_]);
    }
  }
}

}  // namespace Tresk
