/*
 * Writes the object library as nested tagged blocks and prepares the cell masks stored with its
 * objects. Callers fill LibraryObjectSource values, whose footprint setters store a shape together
 * with a copy turned by 45 degrees, and WriteLibrary then walks them in order. Counts go out in
 * blocks of their own, ahead of the lists they describe.
 */
#include "authoring/level/library_writer.h"

#include <cmath>
#include <numbers>

#include "authoring/tagged_stream_writer.h"
#include "game/world/library/library_format.h"

namespace Authoring {

using namespace LibraryFormat;

namespace {

// Fills the two words between the options and the type, so that the type keeps its place in the
// fields.
constexpr std::int32_t kUnusedWord = -1;

void WriteCount(TaggedStreamWriter& out, std::uint8_t tag, std::size_t count) {
  out.Block(tag, [&] { out.WriteU32(static_cast<std::uint32_t>(count)); });
}

void WriteFootprint(TaggedStreamWriter& out, const Footprint& footprint) {
  out.Block(kFootprintSizeTag, [&] {
    out.WriteI32(footprint.width);
    out.WriteI32(footprint.height);
  });
  out.Block(kFootprintCellsTag, [&] { out.WriteBytes(footprint.cells); });
}

void WriteObject(TaggedStreamWriter& out, const LibraryObjectSource& object) {
  out.Block(kFieldsTag, [&] {
    out.WriteString(object.name);
    // The same number goes out again in its own block below; both come from one vector, so they
    // agree.
    out.WriteU32(static_cast<std::uint32_t>(object.resources.size()));
    out.WriteU32(object.flags);
    out.WriteU32(object.options);
    out.WriteI32(kUnusedWord);
    out.WriteI32(kUnusedWord);
    out.WriteU32(static_cast<std::uint32_t>(object.type));
  });
  WriteCount(out, kResourceCountTag, object.resources.size());
  out.Block(kResourcesTag, [&] {
    for (const int asset : object.resources) {
      out.Block(kResourceTag, [&] {
        out.WriteI32(asset);
        out.WriteString("");
      });
    }
  });
  // All four slots are written, set or not, because only its position tells which slot a block
  // belongs to. An unset slot goes out as 0 by 0 with no cells.
  out.Block(kFootprintsTag, [&] {
    for (const Footprint& footprint : object.footprints)
      out.Block(kFootprintTag, [&] { WriteFootprint(out, footprint); });
  });
}

}  // namespace

Footprint::Footprint(int columns, int rows, VoxelCellFlags flags)
    : width(columns),
      height(rows),
      cells(static_cast<std::size_t>(columns * rows), static_cast<std::uint8_t>(flags)) {}

// Overwrites instead of combining, so where rectangles overlap the last call wins. The rectangle
// must lie inside the footprint, as At indexes the cells directly. Returns itself so that calls
// can be chained.
Footprint& Footprint::Fill(int column, int row, int columns, int rows, VoxelCellFlags flags) {
  for (int z = row; z < row + rows; ++z) {
    for (int x = column; x < column + columns; ++x) At(x, z) = static_cast<std::uint8_t>(flags);
  }
  return *this;
}

// Works backwards: each cell of the result looks up the source cell that its centre came from,
// which leaves no gaps. A 3 by 3 shape has a reach of 2 (6 * 0.707 / 2 = 2.12), so the result is 5
// by 5, with an odd side that keeps the object's own cell in the middle.
Footprint Footprint::Diagonal() const {
  if (cells.empty()) return {};
  constexpr double kHalfRootTwo = std::numbers::sqrt2 / 2;
  const int reach = static_cast<int>((width + height) * kHalfRootTwo / 2);
  Footprint turned(2 * reach + 1, 2 * reach + 1);
  for (int z = -reach; z <= reach; ++z) {
    for (int x = -reach; x <= reach; ++x) {
      // Rounds down instead of towards zero, since -0.5 would otherwise become column 0 and count
      // as inside. For the 3 by 3 shape, offset (2, 0) reads the corner (2, 2), while (2, 2) reads
      // row 4, which is outside, and so stays 0.
      const auto column = static_cast<int>(std::floor((x - z) * kHalfRootTwo + width / 2.0));
      const auto row = static_cast<int>(std::floor((x + z) * kHalfRootTwo + height / 2.0));
      if (column >= 0 && column < width && row >= 0 && row < height)
        turned.At(x + reach, z + reach) = At(column, row);
    }
  }
  return turned;
}

// The twin is worked out once, here. A later change to the stored straight footprint does not
// reach it, so set both through this method.
void LibraryObjectSource::SetStaticFootprint(const Footprint& footprint) {
  footprints[kStaticFootprint] = footprint;
  footprints[kStaticDiagonalFootprint] = footprint.Diagonal();
}

void LibraryObjectSource::SetDynamicFootprint(const Footprint& footprint) {
  footprints[kDynamicFootprint] = footprint;
  footprints[kDynamicDiagonalFootprint] = footprint.Diagonal();
}

Bytes WriteLibrary(std::span<const LibraryObjectSource> objects, std::span<const std::string> names) {
  TaggedStreamWriter out;
  out.Block(kBodyTag, [&] {
    WriteCount(out, kNameCountTag, names.size());
    out.Block(kNamesTag, [&] {
      for (const std::string& name : names) out.WriteString(name);
    });
    WriteCount(out, kObjectCountTag, objects.size());
    out.Block(kObjectsTag, [&] {
      for (const LibraryObjectSource& object : objects)
        out.Block(kObjectTag, [&] { WriteObject(out, object); });
    });
  });
  return out.Finish();
}

}  // namespace Authoring
