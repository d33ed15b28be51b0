#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "authoring/byte_writer.h"
#include "game/world/grid/cell_flags.h"
#include "game/world/library/library_object.h"

namespace Authoring {

/// The cells that an object covers, about its own cell. Only the flags of the low byte can be stored.
struct Footprint {
  Footprint() = default;
  Footprint(int columns, int rows, VoxelCellFlags flags = 0);

  std::uint8_t& At(int column, int row) { return cells[static_cast<std::size_t>(row * width + column)]; }
  std::uint8_t At(int column, int row) const { return cells[static_cast<std::size_t>(row * width + column)]; }
  /// Replaces the flags of a rectangle.
  Footprint& Fill(int column, int row, int columns, int rows, VoxelCellFlags flags);
  /// The same shape, an eighth of a turn counter-clockwise.
  Footprint Diagonal() const;

  int width = 0;   ///< Along x.
  int height = 0;  ///< Along z.
  std::vector<std::uint8_t> cells;
};

struct LibraryObjectSource {
  /// Sets the straight footprint and its diagonal twin.
  void SetStaticFootprint(const Footprint& footprint);
  void SetDynamicFootprint(const Footprint& footprint);

  std::string name;
  /// The asset of each variant.
  std::vector<int> resources;
  std::uint32_t flags = 0;    ///< Of LibraryObjectFlags.
  std::uint32_t options = 0;  ///< Of LibraryObjectOptions.
  LibraryObjectType type = LibraryObjectType::None;
  /// By FootprintSlot.
  std::array<Footprint, 4> footprints;
};

/// The file "Library.dat". Levels name an object by its place in `objects`.
Bytes WriteLibrary(std::span<const LibraryObjectSource> objects, std::span<const std::string> names = {});

}  // namespace Authoring
