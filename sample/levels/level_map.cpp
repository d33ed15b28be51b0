/*
 * Holds a level's drawing as rows of equal width and tells what a tile shows. The constructor cuts
 * the shared indent and the remarks and pads the short rows, so that one bounds check serves for
 * any row. The source lines are kept beside the rows, under the same index, for error messages.
 */
#include "sample/levels/level_map.h"

#include <algorithm>

#include "game/world/level/level_format.h"

namespace Sample {

using namespace Symbol;

LevelMap::LevelMap(SourceLines rows) : lines_(std::move(rows)) {
  // Rows indented by 4 and 6 both lose 4, and the second starts with two tiles of outside.
  const std::size_t indent = std::ranges::min(lines_, {}, &SourceLine::Indent).Indent();
  for (const SourceLine& line : lines_) {
    const std::string row = line.Text().substr(indent, line.Text().find(" // ") - indent);
    // With an indent of 2, "  ##  // gate" is cut to "## " and then to "##". A blank row becomes
    // empty, since npos + 1 is 0.
    rows_.push_back(row.substr(0, row.find_last_not_of(" \r") + 1));
    width_ = std::max(width_, static_cast<int>(rows_.back().size()));
  }
  for (std::string& row : rows_) row.resize(static_cast<std::size_t>(width_), kOutside);
  // Measured with the margin: 10 columns make (10 + 2 * 8) * 2 = 52 ground cells.
  if (std::max(GroundSize().x, GroundSize().z) > LevelFormat::kMaxGridSide)
    lines_[0].Fail("the map is too large");
}

std::vector<Tile> LevelMap::Tiles() const {
  std::vector<Tile> tiles;
  for (int z = 0; z < Height(); ++z) {
    for (int x = 0; x < width_; ++x) tiles.push_back({x, z});
  }
  return tiles;
}

std::vector<Tile> LevelMap::TilesOf(char symbol) const {
  std::vector<Tile> tiles = Tiles();
  std::erase_if(tiles, [&](Tile tile) { return At(tile) != symbol; });
  return tiles;
}

bool LevelMap::IsWall(Tile tile) const {
  const char symbol = At(tile);
  return symbol == kWall || symbol == kLowWall || symbol == kRisingWall || symbol == kFallingWall;
}

bool LevelMap::IsTerrain(Tile tile) const {
  const char symbol = At(tile);
  return IsWall(tile) || symbol == kOutside || symbol == kChasm ||
         kFloors.find(symbol) != std::string_view::npos;
}

void LevelMap::Fail(Tile tile, const std::string& problem) const {
  LineOf(tile).Fail("column " + std::to_string(tile.x) + " of the map: " + problem);
}

}  // namespace Sample
