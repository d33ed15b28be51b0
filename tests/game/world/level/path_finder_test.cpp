/*
 * Checks the path finder against a slow, simple search written here, and its open list against a
 * plain vector. The random tests use fixed seeds, so a failing round comes back on the next run.
 * Small drawn grids then pin down what random ones cannot, such as which of two equally cheap
 * routes wins. Search leaves its result in the finder's route, and WalkStraight afterwards works
 * on the request that was searched last, so the order of these calls matters.
 */
#include "game/world/grid/path_finder.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <random>

#include "tests/game/world/level/drawn_grid.h"

namespace Testing {
namespace {

using Cells = std::vector<GridCell>;

Cells PointsOf(const CRoute& route) {
  Cells points;
  for (int i = 0; i < route.Size(); ++i) points.push_back(route.Point(i));
  return points;
}

PathRequest OverAll(const CVoxel& grid, GridCell start, GridCell goal) {
  return {start, goal, {grid.Width() / 2, grid.Height() / 2}, grid.Width(), grid.Height()};
}

/// The rules of a route, written down a second time, with costs in hundredths.
struct Reference {
  // The comparisons are strict, so the window's outermost ring is never free, even where the grid
  // itself is walkable.
  bool IsFree(GridCell cell) const {
    return cell.x > low.x && cell.x < high.x && cell.z > low.z && cell.z < high.z && grid.IsWalkable(cell);
  }
  // For a diagonal step the two mixed cells are the ones beside the corner, and both must be free.
  // For a straight step they are the two ends themselves, so the cell being left must be free as
  // well.
  bool CanStep(GridCell from, GridCell to) const {
    return IsFree(to) && IsFree({from.x, to.z}) && IsFree({to.x, from.z}) &&
           CellDistanceSquared(from, to) <= 2;
  }
  // Whole numbers keep the sums exact, so costs can be compared for equality.
  static int StepCost(GridCell from, GridCell to) { return from.x != to.x && from.z != to.z ? 142 : 100; }

  std::optional<int> Dijkstra(GridCell start, GridCell goal) const {
    using Entry = std::tuple<int, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    std::map<std::pair<int, int>, int> settled;
    for (queue.push({0, start.x, start.z}); !queue.empty();) {
      const auto [cost, x, z] = queue.top();
      queue.pop();
      const GridCell cell{x, z};
      if (cell == goal) return cost;
      // A cell may be queued several times. The queue hands out the lowest cost first, so the
      // first visit settles the cell and later ones are dropped.
      if (!settled.emplace(std::pair(x, z), cost).second) continue;
      for (int i = 0; i < 9; ++i) {
        // For i = 4 the offset is {0, 0}. That pushes the cell itself at a higher cost, and the
        // settled check discards it.
        const GridCell next = cell + GridCell{i % 3 - 1, i / 3 - 1};
        if (CanStep(cell, next)) queue.push({cost + StepCost(cell, next), next.x, next.z});
      }
    }
    return std::nullopt;
  }

  const CVoxel& grid;
  /// The window's outermost cells.
  GridCell low, high;
};

TEST(PathFinder, FindsTheCheapestRouteInsideTheWindowWithoutCuttingCorners) {
  std::mt19937 random(10);
  const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
  CVoxel grid;
  CPathFinder finder;
  int routed = 0, refused = 0;
  for (int round = 0; round < 600; ++round) {
    grid.Allocate(40, 30);
    // Between 100 and 499 draws are made, and a cell may be drawn twice. Braced lists are
    // evaluated from left to right, so a seed gives the same grids with any compiler.
    for (int i = 100 + below(400); i > 0; --i)
      grid.SetCellFlag({below(40), below(30)}, CellFlag::WalkBlocked, GridLayer::Static);
    const GridCell centre{12 + below(16), 10 + below(10)};
    // Start and goal lie within 10 columns and 8 rows of the centre, which is always inside the
    // window's ring, so only a blocked cell can rule them out.
    const auto near = [&] { return centre + GridCell{below(21) - 10, below(17) - 8}; };
    const PathRequest request{near(), near(), centre, 31, 24};
    // An even size reaches one cell further before the centre than after it: 24 rows around row 15
    // run from 3 to 26. The window is then cut off at the grid's edges.
    const Reference rules{grid,
                          {std::max(centre.x - 15, 0), std::max(centre.z - 12, 0)},
                          {std::min(centre.x + 15, 39), std::min(centre.z + 11, 29)}};
    // The finder accepts a blocked start but the reference cannot step away from one, so such
    // rounds are not comparable.
    if (!rules.IsFree(request.start)) continue;

    const std::optional<int> cheapest = rules.Dijkstra(request.start, request.goal);
    ASSERT_EQ(finder.Search(grid, request), cheapest.has_value()) << "round " << round;
    const Cells route = PointsOf(finder.Route());
    refused += route.empty();
    // A straight route holds only its two ends, which need not be neighbours, so there are no
    // single steps to check or add up.
    if (route.size() <= 2) continue;
    ++routed;
    int cost = 0;
    for (size_t i = 1; i < route.size(); ++i) {
      ASSERT_TRUE(rules.CanStep(route[i - 1], route[i])) << "round " << round;
      cost += Reference::StepCost(route[i - 1], route[i]);
    }
    EXPECT_EQ(route.front(), request.start);
    EXPECT_EQ(route.back(), request.goal);
    EXPECT_EQ(cost, *cheapest) << "round " << round;
  }
  // These bounds make sure that enough rounds really compared a route with bends and enough really
  // found none.
  EXPECT_GT(routed, 150);
  EXPECT_GT(refused, 50);
}

TEST(PathFinder, GoesStraightWhenItCanAndBreaksTiesByListOrder) {
  CVoxel grid;
  DrawGrid(grid, {".......", ".......", "...#...", ".......", "......."});
  CPathFinder finder;
  ASSERT_TRUE(finder.Search(grid, OverAll(grid, {1, 1}, {5, 1})));
  EXPECT_EQ(PointsOf(finder.Route()), (Cells{{1, 1}, {5, 1}}));
  ASSERT_TRUE(finder.Search(grid, OverAll(grid, {2, 2}, {2, 2})));
  EXPECT_EQ(PointsOf(finder.Route()), (Cells{{2, 2}, {2, 2}}));
  ASSERT_TRUE(finder.Search(grid, OverAll(grid, {2, 2}, {4, 2})));
  // Passing north or south of the block costs the same four straight steps, as a diagonal would
  // cut its corner. Only the order of the open list decides.
  EXPECT_EQ(PointsOf(finder.Route()), (Cells{{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 2}}))
      << "taking the western dead end moves the southern way to the front of the open list";

  EXPECT_TRUE(finder.Search(grid, OverAll(grid, {3, 2}, {5, 2}))) << "the start may be blocked";
  EXPECT_FALSE(finder.Search(grid, OverAll(grid, {5, 2}, {3, 2})));
  EXPECT_FALSE(finder.Search(grid, OverAll(grid, {1, 1}, {0, 1}))) << "the window's ring is blocked";
  EXPECT_TRUE(finder.Route().Empty());
}

TEST(OpenList, GivesTheFirstOfTheCheapestAsAPlainScanWould) {
  std::mt19937 random(3);
  OpenList list(Tresk::ContainerAllocator::Default());
  std::vector<std::pair<float, int>> plain;
  // The list grows over several blocks and then empties, with so few costs that most of them tie.
  for (int node = 0; node < 2000 || !plain.empty(); ++node) {
    if (plain.empty() || (node < 2000 && random() % 100 < 55)) {
      plain.emplace_back(static_cast<float>(random() % 8), node);
      ASSERT_EQ(list.Append(node, plain.back().first), plain.size() - 1);
      const size_t lowered = random() % plain.size();
      // The cost is lowered in both lists at once, by a whole number that a float holds exactly,
      // so ties stay ties.
      list.LowerCost(lowered, --plain[lowered].first);
      continue;
    }
    const auto cheapest = std::ranges::min_element(plain, {}, &std::pair<float, int>::first);
    // Take must fill the gap with the last entry, as the vector does below. Otherwise the slots
    // drift apart and later ties go to different nodes.
    ASSERT_EQ(list.Take(list.CheapestSlot()), cheapest->second);
    *cheapest = plain.back();
    plain.pop_back();
  }
  EXPECT_TRUE(list.Empty());
}

TEST(PathFinder, CrossesRestrictedCellsOnlyWhenAskedAndElseWalksUpToThem) {
  CVoxel grid;
  DrawGrid(grid, {"....#...", "....#...", "....#..."}, '#', CellFlag::RestrictedCrossing);
  CPathFinder finder;
  EXPECT_FALSE(finder.WalkStraight()) << "nothing has been searched";
  PathRequest request = OverAll(grid, {1, 1}, {6, 1});
  EXPECT_FALSE(finder.Search(grid, request));
  ASSERT_TRUE(finder.WalkStraight());
  // The route stops at column 3, the last cell before the restricted column 4.
  EXPECT_EQ(PointsOf(finder.Route()), (Cells{{1, 1}, {3, 1}}));
  request.ignoreRestricted = true;
  EXPECT_TRUE(finder.Search(grid, request));

  request.goal = {INT32_MAX, 1};
  EXPECT_FALSE(finder.Search(grid, request));
  ASSERT_TRUE(finder.WalkStraight());
  // The request still ignores restricted cells, so the walk passes column 4 and ends at 6, since
  // column 7 is the window's ring.
  EXPECT_EQ(finder.Route().End(), (GridCell{6, 1}));
  // A window eight cells wide around -50 does not touch the grid, so there is nowhere to walk
  // either.
  request.windowCentre = {-50, 0};
  EXPECT_FALSE(finder.Search(grid, request));
  EXPECT_FALSE(finder.WalkStraight());
}

TEST(PathFinder, ACopiedRouteStillSkipsToThePointsInSight) {
  CVoxel grid;
  DrawGrid(grid, {"........", "........", "######.#", "######.#", "######.#", "........"});
  CPathFinder finder;
  ASSERT_TRUE(finder.Search(grid, OverAll(grid, {1, 1}, {6, 4})));
  const CRoute route = finder.Route();
  // Overwrites the finder's own route, so the checks below pass only if the copy does not depend
  // on it.
  finder.Search(grid, {});
  ASSERT_EQ(route.Size(), 9);
  int reached = 0;
  EXPECT_TRUE(route.SmoothPath(0, reached));
  // The route runs along row 1 and then down column 6. Its corner, point 5, is the furthest one in
  // sight from the start, and from there the end at 8 is visible.
  EXPECT_EQ(route.Point(reached), (GridCell{6, 1}));
  EXPECT_TRUE(route.SmoothPath(5, reached));
  EXPECT_EQ(reached, 8);
  EXPECT_FALSE(route.SmoothPath(8, reached));
}

}  // namespace
}  // namespace Testing
