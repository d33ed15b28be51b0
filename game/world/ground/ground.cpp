/*
 * Ties a section's ground to its stored form, to the editor's views and to the level grid. Load
 * fills in the seed and the cells; CreateVisuals fits the surface to the section, takes in what
 * the grid holds and rebuilds the mesh. Load and Save go through the same blocks in the same order
 * and must be changed together.
 */
#include "game/world/ground/ground.h"

#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/world/ground/ground_format.h"
#include "game/world/level/editing.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/common_game_object.h"

using namespace GroundFormat;

namespace {

/// Reads a block of one byte for every cell.
template <class Store>
bool ReadCellBytes(CTaggedStream& stream, uint8_t tag, const CGroundSurface& surface, Store store) {
  // Goes row by row over the surface's own size. Save writes the cells in array order, so the two
  // orders must agree.
  return stream.ReadBlock(tag, [&] {
    for (int row = 0; row < surface.Height(); ++row) {
      for (int column = 0; column < surface.Width(); ++column) store(column, row, stream.ReadU8());
    }
  });
}

/// The ground keeps the section's size, whatever is stored.
bool SkipSize(CTaggedStream& stream) {
  // Both numbers are read only to get past them.
  return stream.ReadBlock(kSizeTag, [&] {
    stream.ReadU32();
    stream.ReadU32();
  });
}

bool ReadSeed(CTaggedStream& stream, CGroundSurface& surface) {
  uint32_t seed = 0;
  // When the block cannot be read, the surface keeps the seed it had.
  if (!stream.ReadBlock(kSeedTag, [&] { seed = stream.ReadU32(); })) return false;
  surface.SetSeed(seed);
  return true;
}

}  // namespace

CGround::CGround(int id, const CSection& section)
    : CSectionElement(SectionElementType::Ground, id), surface(LevelPool()), section_(section) {
  surface.Resize(section.Width(), section.Height());
  surface.BindLevelTextures();
}

bool CGround::Load(CTaggedStream& stream) {
  const auto storeLayer = [this](int column, int row, uint8_t byte) {
    surface.SetLayer(column, row, byte & kLayerMask);
  };
  const auto storeHole = [this](int column, int row, uint8_t byte) {
    surface.SetKind(column, row, byte != 0 ? GroundKind::Hole : GroundKind::Ground);
  };
  // Each read runs only if the one before it succeeded. Values are stored as they arrive, so a
  // failure part way leaves the earlier ones changed.
  return stream.ReadBlock(kBlockTag, [&] {
    return SkipSize(stream) && ReadSeed(stream, surface) &&
           ReadCellBytes(stream, kLayersTag, surface, storeLayer) &&
           ReadCellBytes(stream, kHolesTag, surface, storeHole);
  });
}

void CGround::Save(CTaggedStream& stream) const {
  const std::span<const GroundCell> cells = surface.Cells().Items();
  stream.WriteBlock(kBlockTag, [&] {
    stream.WriteBlock(kSizeTag, [&] {
      stream.WriteI32(surface.Width());
      stream.WriteI32(surface.Height());
    });
    stream.WriteBlock(kSeedTag, [&] { stream.WriteU32(surface.Seed()); });
    stream.WriteBlock(kLayersTag, [&] {
      for (const GroundCell& cell : cells) stream.WriteU8(cell.layer);
    });
    stream.WriteBlock(kHolesTag, [&] {
      // Writes 1 for a hole and 0 for any other kind; Load takes every nonzero byte as a hole.
      for (const GroundCell& cell : cells) stream.WriteU8(cell.kind == GroundKind::Hole);
    });
  });
}

void CGround::ApplyViewMode(ViewMode mode) {
  surface.Mesh().Object().SetShown(mode == ViewMode::Play || IsShownForEditing(mode, LevelViewFlag::Ground));
}

void CGround::MoveBy(int dx, int dz, bool wholeLevel) {
  // The division drops the remainder, so a move smaller than kCellsPerGroundCell shifts nothing.
  // Unless the whole level moves, the cells stay where they are.
  if (wholeLevel) surface.Shift(dx / kCellsPerGroundCell, dz / kCellsPerGroundCell);
}

void CGround::CreateVisuals() {
  const CVoxel& grid = Game::World().Grid();
  // The size is settled before the grid is sampled, and the mesh is rebuilt last, so that it takes
  // in the chasms and the shading.
  surface.Resize(section_.Width(), section_.Height());
  surface.SampleChasms(grid);
  if (!IsEditing()) surface.ShadeAroundWalls(grid);
  RebuildMesh();
}

// Called on its own, this renews the mesh with the section's light sources without sampling the
// grid again.
void CGround::RebuildMesh() { surface.Refresh(section_.LightSources()); }
