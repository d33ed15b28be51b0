/*
 * Looks up region colours by asset name. The source is read once, on the first call, and the
 * references handed out stay valid because the list never changes afterwards.
 */
#include "sample/art/palette.h"

#include "sample/generator/source_file.h"

namespace Sample {
namespace {

struct Region {
  std::vector<std::string> names;
  Palette palette;
};

std::vector<Region> ReadRegions() {
  std::vector<Region> regions;
  for (const SourceLine& line : ReadSource("sources/palettes.txt")) {
    const auto color = [&](std::size_t word) { return line.ToColor(line.Word(word)); };
    // Words 1 to 8 follow the order of Palette's fields.
    regions.push_back({Split(line.Word(0), ','),
                       {color(1), color(2), color(3), color(4), color(5), color(6), color(7), color(8)}});
  }
  return regions;
}

}  // namespace

const Palette& PaletteFor(std::string_view assetName) {
  static const std::vector<Region> regions = ReadRegions();
  for (const Region& region : regions) {
    for (const std::string& name : region.names) {
      if (assetName.find(name) != std::string_view::npos) return region.palette;
    }
  }
  // The last region serves unmatched names, so there must be at least one.
  return regions.back().palette;
}

}  // namespace Sample
