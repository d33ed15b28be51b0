#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"

class CTaggedStream;

/// The cells that an object covers, each as the low byte of the VoxelCellFlags that it sets there.
struct FootprintGrid {
  /// False when the record is damaged. The cells are kept in `pool`.
  bool Read(CTaggedStream& stream, Tresk::ContainerAllocator& pool);
  /// Whether it has any cells.
  bool Valid() const { return !cells.Empty(); }
  uint8_t At(int column, int row) const { return cells[static_cast<size_t>(row * width + column)]; }

  int width = 0;                ///< Along x.
  int height = 0;               ///< Along z.
  Tresk::Array<uint8_t> cells;  ///< Row by row.
};
