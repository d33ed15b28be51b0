/*
 * Tests a zone's border as a shape on the ground: containment, nearest border point, editing and
 * triangulation. Borders are given in grid cells and queried in world units, where a cell's centre
 * is 0.2 times its number plus 0.1. The parameter reverses the order of the points, so a result
 * that depended on the winding would fail in one of the two runs.
 */
#include "game/world/zones/zone_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/zones/triangulation.h"
#include "tests/support/near.h"
#include "tests/support/test_engine.h"

namespace {

using Testing::IsNear;
using Tresk::Vector3;

const std::vector<GridCell> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
/// Its notch is at +x, +z.
const std::vector<GridCell> kEll = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

/// Each test runs with its borders wound both ways.
class ZonePolygon : public testing::TestWithParam<bool> {
 protected:
  void Draw(std::vector<GridCell> cells) {
    if (GetParam()) std::ranges::reverse(cells);
    // Set before the points go in, so that it applies as the border grows.
    polygon.computeNormals = true;
    for (const GridCell cell : cells) polygon.InsertPoint(cell);
  }

  Testing::TestEngine engine;
  CZonePolygon polygon{Tresk::ContainerAllocator::Default()};
};

TEST_P(ZonePolygon, ContainsItsInsideAndItsEdgeOfGreatestZ) {
  Draw(kEll);
  EXPECT_TRUE(IsNear(polygon.BoundsMax(), {4.1f, 0, 4.1f}));
  // Height is ignored, so y = 9 is still inside.
  EXPECT_TRUE(polygon.Contains({1, 9, 3}));
  EXPECT_FALSE(polygon.Contains({3, 0, 3}));
  EXPECT_FALSE(polygon.Contains({4.2f, 0, 1}));
  // Of two opposite edges just one belongs to the zone: a point on the edge of least z is outside,
  // one on the edge of greatest z inside.
  EXPECT_FALSE(polygon.Contains(CellCentre({5, 0})));
  EXPECT_TRUE(polygon.Contains(CellCentre({5, 20})));
}

TEST_P(ZonePolygon, BringsAPositionOutsideBackToItsBorder) {
  Vector3 point;
  // With no border there is nothing to return to: the call reports false and hands back the
  // position it was given.
  EXPECT_FALSE(polygon.ClosestBorderPoint({1, 2, 3}, point));
  EXPECT_EQ(point, (Vector3{1, 2, 3}));

  Draw(kSquare);
  EXPECT_FALSE(polygon.ClosestBorderPoint({1, 0, 1}, point));
  ASSERT_TRUE(polygon.ClosestBorderPoint({5, 0, 1}, point));
  EXPECT_TRUE(IsNear(point, {2.1f, 0, 1}));
  // Beyond a corner the nearest point is the corner itself, cell (0, 10) at (0.1, 0, 2.1).
  ASSERT_TRUE(polygon.ClosestBorderPoint({-3, 0, 4}, point));
  EXPECT_TRUE(IsNear(point, {0.1f, 0, 2.1f}));
}

TEST_P(ZonePolygon, BlendsBetweenTheTwoEdgesOfANotch) {
  Draw(kEll);
  Vector3 point;
  // The position is 1 away from both notch edges, whose nearest points are (3.1, 0, 2.1) and (2.1,
  // 0, 3.1); the answer is halfway between.
  ASSERT_TRUE(polygon.ClosestBorderPoint({3.1f, 0, 3.1f}, point));
  EXPECT_TRUE(IsNear(point, {2.6f, 0, 2.6f}));
}

TEST_P(ZonePolygon, InsertsNewCellsAfterTheSelectedPointAndSnapsWhenMoved) {
  Draw(kSquare);
  // Refused because the border already has this cell; the next insertion is refused because no
  // point is selected.
  polygon.InsertPoint({10, 0});
  polygon.selected = CZonePolygon::kNoSelection;
  polygon.InsertPoint({5, 5});
  EXPECT_EQ(polygon.Points().size(), 4u);
  polygon.selected = 0;
  polygon.InsertPoint({-4, 5});
  polygon.MoveBy(0, 1, true);
  // Snapping takes the middle of a block of three cells: x = -4 lies in -6 to -4, so it becomes
  // -5, and z lands in 6 to 8, so it becomes 7.
  EXPECT_EQ(polygon.Points()[1].cell, (GridCell{-5, 7}));
  EXPECT_FLOAT_EQ(polygon.BoundsMin().x, -0.9f);
}

TEST_P(ZonePolygon, IsCoveredExactlyByTrianglesThatFaceUp) {
  Draw(kEll);
  std::vector<Vector3> border;
  for (const ZonePoint& point : polygon.Points()) border.push_back(point.world);
  EXPECT_EQ(PolygonOrientation(border), GetParam() ? -1 : 1);

  const std::vector<Vector3> corners = TriangulatePolygon(border);
  // Six border points make four triangles.
  ASSERT_EQ(corners.size(), 12u);
  float area = 0;
  for (size_t i = 0; i < corners.size(); i += 3) {
    // Signed area, positive for a triangle that faces up, so a flipped one would lower the sum.
    // The L measures 4 * 2 + 2 * 2 = 12.
    area += Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]).y / 2;
    EXPECT_TRUE(polygon.Contains((corners[i] + corners[i + 1] + corners[i + 2]) / 3));
  }
  EXPECT_NEAR(area, 12, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(BothWindings, ZonePolygon, testing::Bool());

}  // namespace
