/*
 * Stores the level grid as two layers of flags, plus one bit per cell for actors, all addressed by
 * x + z * width, and stamps shapes into them. Stamps only OR flags into cells clipped to the grid,
 * so they may overlap in any order. Dilate, MarkWallFronts and MarkBorder rework what the static
 * layer already holds, so their results depend on what was stamped before them.
 */
#include "game/world/grid/voxel.h"

#include <algorithm>
#include <cstdlib>

#include "game/world/grid/footprint_grid.h"
#include "game/world/zones/zone_polygon.h"

namespace {

constexpr size_t kPoolSize = 1024 * 1024;
constexpr size_t kBitsPerWord = 32;
constexpr int kWallFrontDepth = 5;

// Finds the cell of the unturned footprint that lands at a column and row of the turned one. A
// footprint 3 wide and 2 high becomes 2 columns by 3 rows after one turn, and its cell (0, 0) then
// comes from (2, 0).
uint8_t TurnedCell(const FootprintGrid& footprint, int quarterTurns, int column, int row) {
  const int lastColumn = footprint.width - 1;
  const int lastRow = footprint.height - 1;
  switch (quarterTurns) {
    case 1: return footprint.At(lastColumn - row, column);
    case 2: return footprint.At(lastColumn - column, lastRow - row);
    case 3: return footprint.At(row, lastRow - column);
    default: return footprint.At(column, row);
  }
}

/// What a cell takes from the flags of two opposite neighbours.
VoxelCellFlags SpreadFrom(VoxelCellFlags neighbours) {
  // Blocking takes precedence: Wall flags pass on only when neither neighbour is walk-blocked.
  if (neighbours & CellFlag::WalkBlocked) return neighbours & (CellFlag::WalkBlocked | CellFlag::NoShade);
  return neighbours & CellFlag::Wall;
}

float Solidity(VoxelCellFlags flags) {
  // Tested first, so that NoShade outweighs the blocking flags.
  if (flags & CellFlag::NoShade) return 0;
  if (flags & CellFlag::SightBlocked) return 1;
  return flags & CellFlag::WalkBlocked ? 0.5f : 0;
}

}  // namespace

CVoxel::CVoxel() : pool_("CVoxel", kPoolSize), static_(pool_), dynamic_(pool_), actorBits_(pool_) {}

void CVoxel::Allocate(int width, int height) {
  FreeLayers();
  // The old layers are already gone, so a size of zero or less leaves an empty grid that contains
  // no cell.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  static_.Resize(count);
  dynamic_.Resize(count);
  // Rounded up to whole words: 33 cells take 2.
  actorBits_.Resize((count + kBitsPerWord - 1) / kBitsPerWord);
}

void CVoxel::FreeLayers() {
  static_.ClearAndShrink();
  dynamic_.ClearAndShrink();
  actorBits_.ClearAndShrink();
  width_ = height_ = 0;
  refreshFlags_ = 0;
}

bool CVoxel::TestRectBits(GridCell lower, GridCell upper) const {
  bool occupied = false;
  ForEachCellIn(lower, upper, [&](GridCell cell) {
    const size_t bit = Index(cell);
    // Index 70, for example, is bit 6 of word 2.
    occupied = occupied || (actorBits_[bit / kBitsPerWord] >> bit % kBitsPerWord & 1) != 0;
  });
  return occupied;
}

float CVoxel::AverageOverRect(int x0, int x1, int z0, int z1) const {
  float sum = 0;
  int count = 0;
  ForEachCellIn({x0, z0}, {x1, z1}, [&](GridCell cell) {
    sum += Solidity(static_[Index(cell)]);
    ++count;
  });
  // Cells outside the grid are neither summed nor counted. One cell at 1, one at 0.5 and two open
  // ones average 0.375.
  return count > 0 ? sum / static_cast<float>(count) : 0;
}

void CVoxel::SetCellFlag(GridCell cell, VoxelCellFlags bits, GridLayer layer) {
  if (Contains(cell)) Layer(layer)[Index(cell)] |= bits;
}

void CVoxel::StampRect(GridCell lower, GridCell upper, VoxelCellFlags bits, GridLayer layer) {
  ForEachCellIn(lower, upper, [&](GridCell cell) { Layer(layer)[Index(cell)] |= bits; });
}

void CVoxel::StampSquare(GridCell centre, int halfSize, VoxelCellFlags bits, GridLayer layer) {
  const GridCell reach{halfSize, halfSize};
  StampRect(centre - reach, centre + reach, bits, layer);
}

void CVoxel::StampDiamond(GridCell centre, int radius, VoxelCellFlags bits) {
  for (int z = -radius; z <= radius; ++z) {
    // Radius 2 gives rows of 1, 3, 5, 3 and 1 cells.
    const int reach = radius - std::abs(z);
    StampRect(centre + GridCell{-reach, z}, centre + GridCell{reach, z}, bits, GridLayer::Static);
  }
}

void CVoxel::StampFootprint(GridCell centre, const FootprintGrid& footprint, int quarterTurns,
                            GridLayer layer, VoxelCellFlags extraBits) {
  if (!footprint.Valid() || quarterTurns < 0 || quarterTurns > 3) return;
  const bool sideways = quarterTurns % 2 != 0;
  const int columns = sideways ? footprint.height : footprint.width;
  const int rows = sideways ? footprint.width : footprint.height;
  // An even size reaches one cell further on the lower side: 4 columns around 10 are 8 to 11.
  const GridCell first = centre - GridCell{columns / 2, rows / 2};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint8_t bits = TurnedCell(footprint, quarterTurns, column, row);
      // Empty footprint cells are skipped, or `extraBits` would fill the whole rectangle.
      if (bits != 0) SetCellFlag(first + GridCell{column, row}, bits | extraBits, layer);
    }
  }
}

void CVoxel::StampPolygon(const CZonePolygon& polygon, VoxelCellFlags bits) {
  ForEachCellIn(WorldToCell(polygon.BoundsMin()), WorldToCell(polygon.BoundsMax()), [&](GridCell cell) {
    if (polygon.Contains(CellCentre(cell))) static_[Index(cell)] |= bits;
  });
}

void CVoxel::SetActorBit(GridCell cell) {
  if (Contains(cell)) actorBits_[Index(cell) / kBitsPerWord] |= 1u << Index(cell) % kBitsPerWord;
}

void CVoxel::ClearLayer(GridLayer layer) { std::fill(Layer(layer).begin(), Layer(layer).end(), 0); }

void CVoxel::ClearActorBits() { std::fill(actorBits_.begin(), actorBits_.end(), 0); }

void CVoxel::Dilate() {
  if (static_.Empty()) return;
  // The dynamic layer holds the state before, so that nothing spreads twice.
  std::copy(static_.begin(), static_.end(), dynamic_.begin());
  // Read from the live layer, a flag would run on from cell to cell along the sweep; read from the
  // copy, one blocked cell becomes a cross of five. The range stops one step short of the edges,
  // so that both neighbours exist.
  const auto spreadAlong = [&](GridCell step) {
    ForEachCellIn(step, GridCell{width_ - 1, height_ - 1} - step, [&](GridCell cell) {
      static_[Index(cell)] |= SpreadFrom(dynamic_[Index(cell - step)] | dynamic_[Index(cell + step)]);
    });
  };
  spreadAlong({0, 1});
  spreadAlong({1, 0});
  ClearLayer(GridLayer::Dynamic);
  // The copy replaced the stamps of the dynamic layer, so they have to be made again.
  RequestRefresh(GridRefresh::Dynamic);
}

void CVoxel::MarkWallFronts() {
  // Starts at z 1 and ends one column early, because the cell at z - 1 is read here and
  // BlockFrontOf writes at x + 1.
  ForEachCellIn({0, 1}, {width_ - 2, height_ - 1}, [&](GridCell cell) {
    const bool isFace =
        (static_[Index(cell)] & (CellFlag::WallFace | CellFlag::FrontStop)) == CellFlag::WallFace;
    if (isFace && !(static_[Index({cell.x, cell.z - 1})] & CellFlag::WallFace)) BlockFrontOf(cell);
  });
}

void CVoxel::BlockFrontOf(GridCell face) {
  // The strip is two columns wide and at most five rows deep: a face at z 10 covers 9 down to 5,
  // one at z 3 covers 2 down to 0. FrontStop in either column ends it before that row is marked.
  for (int z = face.z - 1; z >= std::max(face.z - kWallFrontDepth, 0); --z) {
    VoxelCellFlags& left = static_[Index({face.x, z})];
    VoxelCellFlags& right = static_[Index({face.x + 1, z})];
    if ((left | right) & CellFlag::FrontStop) return;
    left |= CellFlag::WalkBlocked;
    right |= CellFlag::WalkBlocked;
  }
}

void CVoxel::MarkBorder() {
  // Assigns instead of adding, so earlier stamps on the edge are lost.
  const auto mark = [&](GridCell cell) { static_[Index(cell)] = CellFlag::Border; };
  const GridCell last{width_ - 1, height_ - 1};
  ForEachCellIn({0, 0}, {last.x, 0}, mark);
  ForEachCellIn({0, 0}, {0, last.z}, mark);
  ForEachCellIn({0, last.z}, last, mark);
  ForEachCellIn({last.x, 0}, last, mark);
}
