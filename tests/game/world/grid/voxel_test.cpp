/*
 * Draws small grids as text, applies one CVoxel operation or query, and compares the outcome,
 * often as text again through RowsOf(). DrawGrid() allocates only when the size changes, so
 * drawing the same rows with another symbol adds flags to those already there. Several tests reach
 * past the grid's edges, where operations have to clip.
 */
#include <gtest/gtest.h>

#include "game/world/grid/footprint_grid.h"
#include "tests/game/world/grid/drawn_grid.h"

namespace Testing {
namespace {

using namespace CellFlag;

TEST(Voxel, DilatesByOneCellToTheFourSides) {
  CVoxel grid;
  const GridRows rows{".........", ".........", "..#...~..", ".........", "........."};
  DrawGrid(grid, rows, '#', WalkBlocked | NoShade | SightBlocked);
  DrawGrid(grid, rows, '~', Wall);
  grid.Dilate();
  // One cell further and no more: a cell set in this pass must not spread in its turn.
  const GridRows plus{".........", "..#......", ".###.....", "..#......", "........."};
  EXPECT_EQ(RowsOf(grid), plus);
  EXPECT_EQ(RowsOf(grid, NoShade), plus);
  // Sight blocking stays on its own cell, and walls below spread as walls without blocking
  // walking.
  EXPECT_EQ(RowsOf(grid, SightBlocked)[2], "..#......");
  EXPECT_EQ(RowsOf(grid, Wall), (GridRows{".........", "......#..", ".....###.", "......#..", "........."}));
  EXPECT_TRUE(grid.NeedsRefresh(GridRefresh::Dynamic));
}

TEST(Voxel, BlocksTheStripBehindAWallFaceUpToAStop) {
  CVoxel grid;
  const GridRows rows{"......", "......", "......", "....s.", "......", "......", "f..f..", "f....."};
  DrawGrid(grid, rows, 'f', WallFace);
  DrawGrid(grid, rows, 's', FrontStop);
  grid.MarkWallFronts();
  // A strip is two cells wide and five long, so the face in row 6 blocks rows 1 to 5. The stop in
  // row 3 ends the other strip after two rows although it stands in its second column. The face in
  // row 7 adds nothing, having another face right in front of it.
  EXPECT_EQ(RowsOf(grid),
            (GridRows{"......", "##....", "##....", "##....", "##.##.", "##.##.", "......", "......"}));
}

TEST(Voxel, TurnsFootprintsCounterClockwise) {
  FootprintGrid hook{3, 2, {}};
  hook.cells.Assign({{1, 1, 1, 0, 0, 1}});
  // The corner is the anchor less half of each side, rounded down; 3 / 2 and 2 / 2 are both 1, so
  // every turn starts at (0, 0). A turn of 4 is out of range and stamps nothing.
  const GridRows expected[] = {{"###", "..#", "..."},
                               {"##.", "#..", "#.."},
                               {"#..", "###", "..."},
                               {".#.", ".#.", "##."},
                               {"...", "...", "..."}};
  for (int turns = 0; turns < std::ssize(expected); ++turns) {
    CVoxel grid;
    grid.Allocate(3, 3);
    grid.StampFootprint({1, 1}, hook, turns, GridLayer::Dynamic, NoShade);
    EXPECT_EQ(RowsOf(grid), expected[turns]) << turns;
    EXPECT_EQ(RowsOf(grid, NoShade), expected[turns]) << turns;
  }
}

TEST(Voxel, LeavesAloneWhatLiesOutside) {
  CVoxel grid;
  grid.Dilate();
  grid.MarkWallFronts();
  grid.MarkBorder();
  EXPECT_EQ(grid.GetCellFlags(0, 0), Border);

  grid.Allocate(4, 3);
  grid.StampRect({5, 0}, {9, 2}, WalkBlocked, GridLayer::Static);
  // Adding the radius to these coordinates in plain int arithmetic would overflow.
  grid.StampSquare({INT32_MIN, INT32_MAX}, 2, WalkBlocked, GridLayer::Static);
  // In a grid stored row by row, an unchecked (-1, 1) would land on (3, 0), which the next test
  // would find.
  grid.SetActorBit({-1, 1});
  EXPECT_FALSE(grid.TestRectBits({-9, -9}, {9, 9}));
  grid.StampDiamond({0, 0}, 2, WalkBlocked);
  EXPECT_EQ(RowsOf(grid), (GridRows{"###.", "##..", "#..."}));
  EXPECT_FALSE(grid.HasLineOfSight({3, 0}, {4, 0}));
}

TEST(Voxel, TestsOnlyTheCellsOnALineAfterItsFirst) {
  CVoxel grid;
  const GridRows rows{".#....", "#.....", "......", "..~.=."};
  DrawGrid(grid, rows, '#', SightBlocked | WalkBlocked);
  DrawGrid(grid, rows, '~', Wall);
  DrawGrid(grid, rows, '=', Wall | WallPassable);
  // The line slips diagonally between two blocked cells, as it touches neither.
  EXPECT_TRUE(grid.HasLineOfSight({0, 0}, {2, 2}));
  EXPECT_TRUE(grid.HasLineOfSight({1, 0}, {5, 0}));
  EXPECT_FALSE(grid.HasLineOfSight({5, 0}, {1, 0}));
  EXPECT_FALSE(grid.LineClearOfWalls({0, 3}, {3, 3}));
  EXPECT_TRUE(grid.LineClearOfWalls({3, 3}, {5, 3}));
  GridCell last;
  // Two steps, to cells 4 and 3: the passable wall lets the walk through, the solid one in cell 2
  // ends it.
  EXPECT_EQ(grid.WalkLine({5, 3}, {0, 3}, last), 2);
  EXPECT_EQ(last, (GridCell{3, 3}));
}

TEST(Voxel, AveragesSolidityAndKeepsActorsApart) {
  CVoxel grid;
  const GridRows rows{"sbn."};
  DrawGrid(grid, rows, 's', SightBlocked);
  DrawGrid(grid, rows, 'b', WalkBlocked);
  DrawGrid(grid, rows, 'n', Border);
  grid.SetCellFlag({3, 0}, SightBlocked, GridLayer::Dynamic);
  // The rectangle overhangs the grid, yet the divisor is the four cells inside.
  EXPECT_FLOAT_EQ(grid.AverageOverRect(-5, 9, -1, 1), 1.5f / 4);
  grid.SetActorBit({2, 0});
  EXPECT_TRUE(grid.TestRectBits({2, -1}, {7, 0}));
  EXPECT_FALSE(grid.TestRectBits({0, 0}, {1, 0}));
}

TEST(Voxel, FindsFreeCells) {
  CVoxel grid;
  const GridRows rows{".........", ".###.hhh.", ".###.hhh.", ".###.hh..", "........."};
  DrawGrid(grid, rows);
  DrawGrid(grid, rows, 'h', HeroPresent);

  GridCell cell{2, 2};
  grid.NearestFreeCell(cell, {0, 0});
  EXPECT_EQ(cell, (GridCell{2, 2})) << "only heroes make it search";
  grid.BestFreeCellNear(cell, {2, 40}, 0.1f);
  EXPECT_EQ(cell, (GridCell{2, 4}));

  cell = {6, 2};
  grid.NearestFreeCell(cell, {8, 3});
  EXPECT_EQ(cell, (GridCell{8, 3})) << "the first ring lacks its one free corner";
  // (0, 2) is free and nearer to (1, 2), but lies within the area to be left.
  grid.NearestFreeCellOutside(cell, {0, 0}, {4, 4}, {0, 0}, {3, 3}, {1, 2});
  EXPECT_EQ(cell, (GridCell{1, 4}));

  Tresk::Vector3 point{0.45f, 0, 0.52f};
  grid.NearestFreeCellToPoint(point);
  // From x = 0.45 the free column 0 is 0.25 away, nearer than the free row below at 0.28. The
  // result must stay a hair under 0.2 to remain in that column.
  EXPECT_FLOAT_EQ(point.x, 0.2f);
  EXPECT_FLOAT_EQ(point.z, 0.52f);
  EXPECT_EQ(WorldToCell(point), (GridCell{0, 2})) << "the free cell's upper edge is the next cell's";
}

}  // namespace
}  // namespace Testing
