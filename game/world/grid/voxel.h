#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "game/base/game_pool.h"
#include "game/world/grid/cell_flags.h"
#include "game/world/grid/grid_cell.h"

class CZonePolygon;
struct FootprintGrid;

enum class GridLayer {
  Static,   ///< Stamped once, when the level is loaded.
  Dynamic,  ///< Mechanisms and heroes; cleared and stamped again on request.
};

/// What the world is to stamp again in its next update.
enum class GridRefresh : uint32_t { Dynamic = 0x2, Actors = 0x4 };

/// The level grid: where heroes may walk, what blocks sight, and where zones lie and actors stand.
/// Every operation takes any cell: outside the grid nothing is stamped, and cells read as CellFlag::Border.
class CVoxel {
 public:
  CVoxel();

  /// Gives the grid that many empty cells, in place of those it had.
  void Allocate(int width, int height);
  void FreeLayers();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < width_ && cell.z >= 0 && cell.z < height_;
  }

  /// Both layers together.
  VoxelCellFlags GetCellFlags(GridCell cell) const {
    return Contains(cell) ? static_[Index(cell)] | dynamic_[Index(cell)] : CellFlag::Border;
  }
  VoxelCellFlags GetCellFlags(int x, int z) const { return GetCellFlags({x, z}); }
  bool IsWalkable(GridCell cell) const { return ::IsWalkable(GetCellFlags(cell)); }
  /// One layer's flags along a row, from column 0. The row must lie in the grid.
  std::span<const VoxelCellFlags> Row(GridLayer layer, int z) const {
    const Tresk::Array<VoxelCellFlags>& cells = layer == GridLayer::Static ? static_ : dynamic_;
    return {cells.Data() + Index({0, z}), static_cast<size_t>(width_)};
  }
  /// Whether a standing guard or a placed statue occupies any cell of the rectangle.
  bool TestRectBits(GridCell lower, GridCell upper) const;
  /// How solid the static layer is over a rectangle: 0 open, 0.5 blocked, 1 blocking sight.
  float AverageOverRect(int x0, int x1, int z0, int z1) const;

  // Stamps add flags and never clear any. Rectangles include both corners.
  void SetCellFlag(GridCell cell, VoxelCellFlags bits, GridLayer layer);
  void StampRect(GridCell lower, GridCell upper, VoxelCellFlags bits, GridLayer layer);
  void StampSquare(GridCell centre, int halfSize, VoxelCellFlags bits, GridLayer layer);
  /// Into the static layer.
  void StampDiamond(GridCell centre, int radius, VoxelCellFlags bits);
  /// `extraBits` go with each cell that the footprint covers. Turns outside 0..3 stamp nothing.
  void StampFootprint(GridCell centre, const FootprintGrid& footprint, int quarterTurns, GridLayer layer,
                      VoxelCellFlags extraBits = 0);
  /// Into the static layer, on the cells whose centres lie inside.
  void StampPolygon(const CZonePolygon& polygon, VoxelCellFlags bits);
  void SetActorBit(GridCell cell);
  void ClearLayer(GridLayer layer);
  void ClearActorBits();

  /// Spreads static blocking to the four neighbours of each cell. Empties the dynamic layer.
  void Dilate();
  /// Blocks the strip that each wall face hides from the camera.
  void MarkWallFronts();
  void MarkBorder();

  // Lines never test their first cell. With an end outside the grid they are not clear.
  bool HasLineOfSight(GridCell from, GridCell to) const;
  bool LineClearOfWalls(GridCell from, GridCell to) const;
  /// Steps towards `to` while the cells are walkable. Returns the steps taken; `last` is the cell reached.
  int WalkLine(GridCell from, GridCell to, GridCell& last) const;

  // Searches leave their first argument as it is when they find nothing.
  /// Replaces an unwalkable cell with a walkable one within 6 cells; `weight` draws it towards `target`.
  void BestFreeCellNear(GridCell& cell, GridCell target, float weight) const;
  /// Replaces a cell that is not free of heroes with the free one of the nearest ring that is nearest to
  /// `reference`.
  void NearestFreeCell(GridCell& cell, GridCell reference) const;
  /// The walkable cell nearest to `reference` that lies in the outer rectangle but not in the inner one.
  void NearestFreeCellOutside(GridCell& cell, GridCell outerLower, GridCell outerUpper, GridCell innerLower,
                              GridCell innerUpper, GridCell reference) const;
  /// Moves a point on an unwalkable cell just into the nearest free one.
  void NearestFreeCellToPoint(Tresk::Vector3& point) const;

  void RequestRefresh(GridRefresh what) { refreshFlags_ |= static_cast<uint32_t>(what); }
  bool NeedsRefresh(GridRefresh what) const { return (refreshFlags_ & static_cast<uint32_t>(what)) != 0; }
  void MarkRefreshed(GridRefresh what) { refreshFlags_ &= ~static_cast<uint32_t>(what); }

  GamePool& Pool() { return pool_; }

 private:
  size_t Index(GridCell cell) const { return static_cast<size_t>(cell.x + cell.z * width_); }
  Tresk::Array<VoxelCellFlags>& Layer(GridLayer layer) {
    return layer == GridLayer::Static ? static_ : dynamic_;
  }
  template <class Visit>
  void ForEachCellIn(GridCell lower, GridCell upper, Visit visit) const {
    for (int z = std::max(lower.z, 0); z <= std::min(upper.z, height_ - 1); ++z) {
      for (int x = std::max(lower.x, 0); x <= std::min(upper.x, width_ - 1); ++x) visit(GridCell{x, z});
    }
  }
  void BlockFrontOf(GridCell face);

  GamePool pool_;
  uint32_t refreshFlags_ = 0;
  int width_ = 0;
  int height_ = 0;
  Tresk::Array<VoxelCellFlags> static_;
  Tresk::Array<VoxelCellFlags> dynamic_;
  Tresk::Array<uint32_t> actorBits_;
};
