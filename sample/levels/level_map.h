#pragma once

#include <string>
#include <vector>

#include "game/world/grid/grid_cell.h"
#include "sample/generator/source_file.h"

namespace Sample {

/// A character of the map: x counts columns from the left and z rows from the top, both from 0.
using Tile = GridCell;

inline constexpr int kGroundCellsPerTile = 2;
inline constexpr int kCellsPerTile = kGroundCellsPerTile * kCellsPerGroundCell;

inline constexpr Tile kNorth{0, -1}, kSouth{0, 1}, kWest{-1, 0}, kEast{1, 0};
inline constexpr Tile kFourSides[] = {kNorth, kWest, kSouth, kEast};

constexpr GridCell Scaled(GridCell cell, int factor) { return {cell.x * factor, cell.z * factor}; }

/// The characters with a fixed meaning.
namespace Symbol {
inline constexpr char kOutside = ' ';
inline constexpr char kChasm = '~';
/// The ground's layers, from the lowest up.
inline constexpr std::string_view kFloors = ".,:";
inline constexpr char kWall = '#';
inline constexpr char kLowWall = '=';
inline constexpr char kRisingWall = '/';
inline constexpr char kFallingWall = '\\';
}  // namespace Symbol

/// A level's drawing. The level's grid holds it with a margin of outside all round.
class LevelMap {
 public:
  /// In tiles: enough that the camera never sees the ground's edge.
  static constexpr int kMargin = 8;

  explicit LevelMap(SourceLines rows);

  int Width() const { return width_; }
  int Height() const { return static_cast<int>(rows_.size()); }
  bool Contains(Tile tile) const {
    return tile.x >= 0 && tile.x < width_ && tile.z >= 0 && tile.z < Height();
  }
  /// Outside, beyond the drawing.
  char At(Tile tile) const { return Contains(tile) ? rows_[tile.z][tile.x] : Symbol::kOutside; }
  void Set(Tile tile, char symbol) { rows_[tile.z][tile.x] = symbol; }
  /// In reading order.
  std::vector<Tile> Tiles() const;
  std::vector<Tile> TilesOf(char symbol) const;

  bool IsWall(Tile tile) const;
  /// Whether it shows ground or wall, and not a thing.
  bool IsTerrain(Tile tile) const;

  /// In ground cells, margin included.
  GridCell GroundSize() const {
    return Scaled(Tile{width_, Height()} + Tile{2 * kMargin, 2 * kMargin}, kGroundCellsPerTile);
  }
  /// The ground cell under the middle of a tile, and the middle cell of that.
  static GridCell GroundCellOf(Tile tile) {
    return Scaled(tile + Tile{kMargin, kMargin}, kGroundCellsPerTile);
  }
  static GridCell CellOfGround(GridCell groundCell) {
    return Scaled(groundCell, kCellsPerGroundCell) + GridCell{1, 1};
  }
  static GridCell CellOf(Tile tile) { return CellOfGround(GroundCellOf(tile)); }

  const SourceLine& LineOf(Tile tile) const { return lines_[tile.z]; }
  [[noreturn]] void Fail(Tile tile, const std::string& problem) const;

 private:
  SourceLines lines_;
  std::vector<std::string> rows_;
  int width_ = 0;
};

}  // namespace Sample
