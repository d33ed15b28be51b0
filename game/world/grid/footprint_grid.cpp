/*
 * Reads a footprint record, a size block and then one byte for each cell, and fails as soon as a
 * part cannot be read.
 */
#include "game/world/grid/footprint_grid.h"

#include "game/framework/data/tagged_stream.h"
#include "game/world/library/library_format.h"

bool FootprintGrid::Read(CTaggedStream& stream, Tresk::ContainerAllocator& pool) {
  using namespace LibraryFormat;
  const auto readSize = [&] {
    const uint32_t columns = stream.ReadU32();
    const uint32_t rows = stream.ReadU32();
    // The sides are bounded before they are multiplied, and the stream must still hold the cells
    // before memory is taken for them.
    if (columns > kMaxFootprintSide || rows > kMaxFootprintSide || !stream.CanHold(columns * rows, 1))
      return false;
    width = static_cast<int>(columns);
    height = static_cast<int>(rows);
    cells = Tresk::Array<uint8_t>(pool);
    cells.Resize(size_t{columns} * rows);
    return true;
  };
  const auto readCells = [&] {
    for (uint8_t& cell : cells) cell = stream.ReadU8();
  };
  return stream.ReadBeginTag(kFootprintTag) && stream.ReadBlock(kFootprintSizeTag, readSize) &&
         stream.ReadBlock(kFootprintCellsTag, readCells) && stream.SkipMarker();
}
