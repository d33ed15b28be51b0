#pragma once

#include "engine/core/math/vector.h"

/// The side of a cell of the level grid, in world units.
inline constexpr float kCellSize = 0.2f;
inline constexpr float kCellsPerUnit = 1 / kCellSize;
/// A ground cell is a square of this many grid cells a side.
inline constexpr int kCellsPerGroundCell = 3;

/// A cell of the level grid, or an offset between two. Sums wrap, since cells come from files.
struct GridCell {
  int x = 0;
  int z = 0;

  bool operator==(const GridCell&) const = default;
};

constexpr GridCell operator+(GridCell a, GridCell b) {
  return {static_cast<int>(int64_t{a.x} + b.x), static_cast<int>(int64_t{a.z} + b.z)};
}
constexpr GridCell operator-(GridCell a, GridCell b) {
  return {static_cast<int>(int64_t{a.x} - b.x), static_cast<int>(int64_t{a.z} - b.z)};
}

/// In cells.
constexpr double CellDistanceSquared(GridCell a, GridCell b) {
  const GridCell offset = a - b;
  const double x = offset.x, z = offset.z;
  return x * x + z * z;
}

/// The cell that holds a world coordinate, on either axis. The grid's origin is the world's.
inline int CoordinateToCell(float coordinate) { return Tresk::FloorToInt(coordinate * kCellsPerUnit); }

inline GridCell WorldToCell(const Tresk::Vector3& position) {
  return {CoordinateToCell(position.x), CoordinateToCell(position.z)};
}

/// At height 0.
constexpr Tresk::Vector3 CellCentre(GridCell cell) {
  return {(static_cast<float>(cell.x) + 0.5f) * kCellSize, 0,
          (static_cast<float>(cell.z) + 0.5f) * kCellSize};
}

/// The middle cell of the ground cell that holds `cell`.
constexpr GridCell SnapToGroundCellCentre(GridCell cell) {
  const auto inside = [](int v) {
    return (v % kCellsPerGroundCell + kCellsPerGroundCell) % kCellsPerGroundCell;
  };
  return cell - GridCell{inside(cell.x), inside(cell.z)} + GridCell{1, 1};
}
