/*
 * Works out the areas of a level as polygons in grid cells. `AreaOf` makes a rectangle from a size
 * or from several tiles, or else fills the room around a single tile and follows its walls.
 * `DangerZoneAt` tests a cell against those polygons, while `AddCameraZones` needs just the extent
 * of the map.
 */
#include <algorithm>
#include <set>

#include "sample/levels/passes.h"

namespace Sample {
namespace {

// Rows first, then columns: `Outline` relies on the first tile of a set being the westernmost of
// the northernmost row.
struct ReadingOrder {
  bool operator()(Tile a, Tile b) const { return std::pair(a.z, a.x) < std::pair(b.z, b.x); }
};

using TileSet = std::set<Tile, ReadingOrder>;

std::vector<GridCell> Rectangle(GridCell low, GridCell high) {
  return {low, {high.x, low.z}, high, {low.x, high.z}};
}

TileSet RoomAround(const LevelBuilder& level, Tile start) {
  TileSet room{start};
  for (std::vector<Tile> open{start}; !open.empty();) {
    const Tile tile = open.back();
    open.pop_back();
    for (const Tile side : kFourSides) {
      const Tile next = tile + side;
      const bool inside = level.map.At(next) != Symbol::kOutside && !level.IsWallOrFrame(next);
      // `insert` tells whether the tile is new, so a tile is opened once and the search comes to
      // an end.
      if (inside && room.insert(next).second) open.push_back(next);
    }
  }
  return room;
}

/// Clockwise through the middles of the tiles that surround a room, which are those of its walls.
std::vector<GridCell> Outline(const TileSet& room) {
  // Whether the square between the middles of four tiles, ahead of `at` and to one side, touches the room.
  const auto covered = [&](Tile at, Tile ahead, Tile side) {
    return std::ranges::any_of(std::array{at, at + ahead, at + side, at + ahead + side},
                               [&](Tile corner) { return room.contains(corner); });
  };
  const Tile start = *room.begin() + kNorth + kWest;
  std::vector<GridCell> corners{LevelMap::CellOf(start)};
  Tile ahead = kEast;
  for (Tile at = start + ahead; at != start; at = at + ahead) {
    const Tile left{ahead.z, -ahead.x}, right{-ahead.z, ahead.x};
    // Keeps the room on the right hand: turns right where the room ends, left where it is in the
    // way, and else goes straight on. A room of the single tile 5, 5 has its corners at the tiles
    // 4, 4, then 6, 4, then 6, 6 and 4, 6.
    const Tile next = !covered(at, ahead, right) ? right : covered(at, ahead, left) ? left : ahead;
    if (next != ahead) corners.push_back(LevelMap::CellOf(at));
    ahead = next;
  }
  return corners;
}

/// For a polygon whose edges all run along x or z.
bool Encloses(const std::vector<GridCell>& corners, GridCell cell) {
  bool inside = false;
  GridCell previous = corners.back();
  for (const GridCell corner : corners) {
    // Counts the edges at a lower x that span the cell's z; an odd number means inside. Edges
    // along x have the same z at both ends and drop out. For a rectangle from 0 to 10, a cell at x
    // = 0 is outside and one at x = 10 is inside.
    if (corner.x < cell.x && (corner.z < cell.z) != (previous.z < cell.z)) inside = !inside;
    previous = corner;
  }
  return inside;
}

}  // namespace

std::vector<GridCell> LevelBuilder::AreaOf(const Thing& thing) const {
  if (const auto size = thing.line.Option("size")) {
    const GridCell reach = Scaled(ParsePair(thing.line, *size), kCellsPerTile / 2);
    return Rectangle(thing.cell - reach, thing.cell + reach);
  }
  if (thing.tiles.size() > 1) {
    // The x range is searched for, but z comes from the first and last tile, so the tiles must be
    // in the order of their rows. Half a tile is added to get from the middles to the outer edges.
    const auto [west, east] = std::ranges::minmax(thing.tiles, {}, &Tile::x);
    const GridCell half{kCellsPerTile / 2, kCellsPerTile / 2};
    return Rectangle(LevelMap::CellOf({west.x, thing.tiles.front().z}) - half,
                     LevelMap::CellOf({east.x, thing.tiles.back().z}) + half);
  }
  if (thing.tiles.empty()) thing.line.Fail("an area must be drawn, or be given a place with at=");
  // Follows the outer wall alone, so a pillar within the room counts as part of the area.
  return Outline(RoomAround(*this, thing.tiles[0]));
}

int LevelBuilder::DangerZoneAt(GridCell cell) const {
  for (const Thing& thing : things) {
    // Where areas overlap, the first in the order of `things` wins.
    if (thing.Is("danger") && Encloses(AreaOf(thing), cell)) return thing.id;
  }
  return -1;
}

void AddCameraZones(LevelBuilder& level) {
  // How far, in cells, the middle of a wide and of a narrow screen stays inside the drawing.
  constexpr GridCell kInsets[] = {{26, 12}, {18, 12}};
  const GridCell first = LevelMap::CellOf({0, 0});
  const GridCell last = LevelMap::CellOf({level.map.Width() - 1, level.map.Height() - 1});
  const GridCell middle{(first.x + last.x) / 2, (first.z + last.z) / 2};
  for (const GridCell inset : kInsets) {
    // The minimum of 1 keeps a zone from turning inside out on a small level: 20 cells to the
    // middle with an inset of 26 would give -6.
    const GridCell reach{std::max(middle.x - first.x - inset.x, 1),
                         std::max(middle.z - first.z - inset.z, 1)};
    level.Add(Authoring::ZoneElement(level.NewId(), SectionElementType::ZoneCamera,
                                     Rectangle(middle - reach, middle + reach)));
  }
}

}  // namespace Sample
