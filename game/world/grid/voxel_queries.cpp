/*
 * Answers questions about lines across the grid and finds replacements for cells that cannot be
 * used, without changing the grid. Line queries step from cell to cell and stop at the first one
 * that fails their test. Cell searches score the candidates and keep the best, either over a
 * rectangle clipped to the grid or over growing square rings around a centre.
 */
#include <algorithm>
#include <cmath>

#include "game/world/grid/best_candidate.h"
#include "game/world/grid/line_stepper.h"
#include "game/world/grid/voxel.h"

namespace {

constexpr int kBestCellReach = 6;
constexpr int kMaxRing = 15;

template <class Blocks>
bool IsLineClear(const CVoxel& grid, GridCell from, GridCell to, Blocks blocks) {
  if (!grid.Contains(from) || !grid.Contains(to)) return false;
  // `to` is tested like the cells between, so a blocking end makes the line unclear.
  for (LineStepper line(from, to); line.Step();) {
    if (blocks(grid.GetCellFlags(line.Cell()))) return false;
  }
  return true;
}

float CellDistance(GridCell a, GridCell b) {
  return Tresk::SqrtF(static_cast<float>(CellDistanceSquared(a, b)));
}

/// The best free cell of the first ring around `centre` that has any. A ring lacks its corner at +x, +z.
template <class Score>
BestCandidate<GridCell> SearchRings(const CVoxel& grid, GridCell centre, Score score) {
  BestCandidate<GridCell> best;
  // Stops after the first ring with a free cell, even if a cell farther out would score better;
  // after 15 rings it gives up with nothing found.
  for (int ring = 1; ring <= kMaxRing && !best.Found(); ++ring) {
    // Ring 1 has k at -1 and 0, which makes eight offers of seven cells, as (-1, -1) comes up
    // twice.
    for (int k = -ring; k < ring; ++k) {
      for (const GridCell offset : {GridCell{k, -ring}, {k, ring}, {ring, k}, {-ring, k}}) {
        const GridCell cell = centre + offset;
        const VoxelCellFlags flags = grid.GetCellFlags(cell);
        if (IsWalkable(flags) && IsFreeOfHeroes(flags)) best.Offer(cell, score(cell));
      }
    }
  }
  return best;
}

/// Into the coordinates that read back as `cell`. The square's upper edge belongs to the next cell, which may
/// be the very cell that the point is leaving.
float ClampIntoCell(float coordinate, int cell) {
  const float lowest = static_cast<float>(cell) * kCellSize;
  // The product may be rounded, so the edge is checked with CoordinateToCell itself and lowered
  // one float at a time until it no longer reads as a later cell.
  float highest = static_cast<float>(cell + 1) * kCellSize;
  while (highest > lowest && CoordinateToCell(highest) > cell) highest = std::nextafter(highest, lowest);
  return std::clamp(coordinate, lowest, highest);
}

}  // namespace

bool CVoxel::HasLineOfSight(GridCell from, GridCell to) const {
  return IsLineClear(*this, from, to,
                     [](VoxelCellFlags flags) { return (flags & CellFlag::SightBlocked) != 0; });
}

bool CVoxel::LineClearOfWalls(GridCell from, GridCell to) const {
  return IsLineClear(*this, from, to, IsWallCell);
}

int CVoxel::WalkLine(GridCell from, GridCell to, GridCell& last) const {
  last = from;
  if (!Contains(from) || !Contains(to)) return 0;
  int steps = 0;
  // `last` is assigned only after a cell has passed, so it never rests on the one that stopped the
  // walk.
  for (LineStepper line(from, to); line.Step() && IsWalkable(line.Cell()); ++steps) last = line.Cell();
  return steps;
}

void CVoxel::BestFreeCellNear(GridCell& cell, GridCell target, float weight) const {
  if (!Contains(cell) || IsWalkable(cell)) return;
  const GridCell reach{kBestCellReach, kBestCellReach};
  BestCandidate<GridCell> best;
  ForEachCellIn(cell - reach, cell + reach, [&](GridCell candidate) {
    if (!IsWalkable(candidate)) return;
    // The lowest sum wins: with weight 1, a cell 3 from the target and 2 from the old place scores
    // 5 and beats one at 6 and 1, which scores 7.
    best.Offer(candidate, weight * CellDistance(candidate, target) + CellDistance(candidate, cell));
  });
  cell = best.ValueOr(cell);
}

void CVoxel::NearestFreeCell(GridCell& cell, GridCell reference) const {
  // Only heroes matter here: an unwalkable cell that is free of them is kept, while a replacement
  // must be both walkable and free.
  if (IsFreeOfHeroes(GetCellFlags(cell))) return;
  const auto distance = [&](GridCell candidate) { return CellDistanceSquared(candidate, reference); };
  cell = SearchRings(*this, cell, distance).ValueOr(cell);
}

void CVoxel::NearestFreeCellOutside(GridCell& cell, GridCell outerLower, GridCell outerUpper,
                                    GridCell innerLower, GridCell innerUpper, GridCell reference) const {
  BestCandidate<GridCell> best;
  ForEachCellIn(outerLower, outerUpper, [&](GridCell candidate) {
    // The inner rectangle includes its corners, so a candidate on its edge is refused.
    const bool inner = candidate.x >= innerLower.x && candidate.x <= innerUpper.x &&
                       candidate.z >= innerLower.z && candidate.z <= innerUpper.z;
    if (!inner && IsWalkable(candidate)) best.Offer(candidate, CellDistanceSquared(candidate, reference));
  });
  cell = best.ValueOr(cell);
}

void CVoxel::NearestFreeCellToPoint(Tresk::Vector3& point) const {
  const GridCell start = WorldToCell(point);
  if (!Contains(start)) return;
  const auto best =
      SearchRings(*this, start, [&](GridCell cell) { return DistanceSquared(CellCentre(cell), point); });
  if (!best.Found()) return;
  const GridCell cell = best.ValueOr(start);
  // Each coordinate moves no farther than it must: an x already within the new cell's column stays
  // the same. The height is not touched.
  point.x = ClampIntoCell(point.x, cell.x);
  point.z = ClampIntoCell(point.z, cell.z);
}
