#pragma once

#include <string>
#include <vector>

#include "game/world/grid/voxel.h"

namespace Testing {

using GridRows = std::vector<std::string>;

/// Sizes the grid to the rows and gives the cells that show `symbol` those flags.
inline void DrawGrid(CVoxel& grid, const GridRows& rows, char symbol = '#',
                     VoxelCellFlags flags = CellFlag::WalkBlocked) {
  const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
  if (grid.Width() != width || grid.Height() != height) grid.Allocate(width, height);
  for (int z = 0; z < height; ++z) {
    for (int x = 0; x < width; ++x) {
      if (rows[z][x] == symbol) grid.SetCellFlag({x, z}, flags, GridLayer::Static);
    }
  }
}

/// '#' for the cells that have the flag.
inline GridRows RowsOf(const CVoxel& grid, VoxelCellFlags flag = CellFlag::WalkBlocked) {
  GridRows rows(grid.Height(), std::string(grid.Width(), '.'));
  for (int z = 0; z < grid.Height(); ++z) {
    for (int x = 0; x < grid.Width(); ++x) {
      if (grid.GetCellFlags(x, z) & flag) rows[z][x] = '#';
    }
  }
  return rows;
}

}  // namespace Testing
