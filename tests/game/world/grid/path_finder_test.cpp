#include "game/world/grid/path_finder.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <random>

#include "game/framework/progress/campaign_sequence.h"
#include "game/world/level/game_world.h"
#include "tests/game/world/grid/drawn_grid.h"
#include "tests/support/test_game.h"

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
  bool IsFree(GridCell cell) const {
    return cell.x > low.x && cell.x < high.x && cell.z > low.z && cell.z < high.z && grid.IsWalkable(cell);
  }
  bool CanStep(GridCell from, GridCell to) const {
    return IsFree(to) && IsFree({from.x, to.z}) && IsFree({to.x, from.z}) &&
           CellDistanceSquared(from, to) <= 2;
  }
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
      if (!settled.emplace(std::pair(x, z), cost).second) continue;
      for (int i = 0; i < 9; ++i) {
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
    for (int i = 100 + below(400); i > 0; --i)
      grid.SetCellFlag({below(40), below(30)}, CellFlag::WalkBlocked, GridLayer::Static);
    const GridCell centre{12 + below(16), 10 + below(10)};
    const auto near = [&] { return centre + GridCell{below(21) - 10, below(17) - 8}; };
    const PathRequest request{near(), near(), centre, 31, 24};
    const Reference rules{grid,
                          {std::max(centre.x - 15, 0), std::max(centre.z - 12, 0)},
                          {std::min(centre.x + 15, 39), std::min(centre.z + 11, 29)}};
    if (!rules.IsFree(request.start)) continue;

    const std::optional<int> cheapest = rules.Dijkstra(request.start, request.goal);
    ASSERT_EQ(finder.Search(grid, request), cheapest.has_value()) << "round " << round;
    const Cells route = PointsOf(finder.Route());
    refused += route.empty();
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
      list.LowerCost(lowered, --plain[lowered].first);
      continue;
    }
    const auto cheapest = std::ranges::min_element(plain, {}, &std::pair<float, int>::first);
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
  EXPECT_EQ(PointsOf(finder.Route()), (Cells{{1, 1}, {3, 1}}));
  request.ignoreRestricted = true;
  EXPECT_TRUE(finder.Search(grid, request));

  request.goal = {INT32_MAX, 1};
  EXPECT_FALSE(finder.Search(grid, request));
  ASSERT_TRUE(finder.WalkStraight());
  EXPECT_EQ(finder.Route().End(), (GridCell{6, 1}));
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
  finder.Search(grid, {});
  ASSERT_EQ(route.Size(), 9);
  int reached = 0;
  EXPECT_TRUE(route.SmoothPath(0, reached));
  EXPECT_EQ(route.Point(reached), (GridCell{6, 1}));
  EXPECT_TRUE(route.SmoothPath(5, reached));
  EXPECT_EQ(reached, 8);
  EXPECT_FALSE(route.SmoothPath(8, reached));
}

/// FNV-1a over whole numbers, so that any changed cell or order shows.
class Digest {
 public:
  void Add(int64_t value) {
    for (int byte = 0; byte < 8; ++byte, value >>= 8) hash_ = (hash_ ^ (value & 0xFF)) * 0x100000001B3;
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325;
};

/// Every point of the route, and the points that a hero walking it skips to.
void AddRoute(Digest& digest, const CRoute& route) {
  digest.Add(route.Size());
  for (int i = 0; i < route.Size(); ++i) {
    digest.Add(route.Point(i).x);
    digest.Add(route.Point(i).z);
  }
  for (int index = 0; route.SmoothPath(index, index);) digest.Add(index);
}

// The digests of routes were taken from a path finder whose routes are the cheapest, as the first test
// checks, and of equal ones those that the order of its open list and of the neighbours gives. When the level
// itself changes, both of its digests must be taken again from a path finder known to be right.
TEST(PathFinder, FindsTheSameRoutesCellForCellOnTheBusiestLevel) {
  constexpr uint64_t kGridDigest = 0xF2BF05CDC1B3FD42;
  constexpr uint64_t kRouteDigest = 0xDB42A6C7F5468BD8;
  constexpr int kLevel = 20 - 1;
  TestGame game;
  game.StartLevel(kLevel / kLevelsPerWorld, kLevel % kLevelsPerWorld);
  const CVoxel& grid = Game::World().Grid();
  Digest cells;
  for (int z = 0; z < grid.Height(); ++z) {
    for (int x = 0; x < grid.Width(); ++x) cells.Add(grid.GetCellFlags(x, z));
  }
  ASSERT_EQ(cells.Value(), kGridDigest) << "the level has changed";

  std::mt19937 random(20);
  const auto between = [&](int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
  };
  const auto anyCell = [&] { return GridCell{between(0, grid.Width() - 1), between(0, grid.Height() - 1)}; };
  const auto aroundTheView = [&](PathRequest request) {
    request.windowCentre = request.start + GridCell{between(-30, 30), between(-20, 20)};
    request.windowWidth = 100;
    request.windowHeight = 60;
    return request;
  };
  CPathFinder finder;
  Digest routes;
  int straight = 0, searched = 0, widened = 0, partial = 0, none = 0;
  for (int query = 0; query < 1000; ++query) {
    // Most heroes stand on a walkable cell, but one may be pushed onto a blocked one. Most goals are walkable
    // too, and some lie outside the grid.
    GridCell start = anyCell();
    while (query % 8 != 0 && !grid.IsWalkable(start)) start = anyCell();
    const auto nearStart = [&] { return start + GridCell{between(-50, 50), between(-30, 30)}; };
    GridCell goal = nearStart();
    for (int tries = 0; query % 4 != 0 && !grid.IsWalkable(goal) && tries < 20; ++tries) goal = nearStart();
    // As a hero asks: a window just around both ends, then one of 100 by 60 cells around the view.
    const GridCell sum = start + goal;
    const PathRequest request{start,
                              goal,
                              {sum.x / 2, sum.z / 2},
                              std::abs(goal.x - start.x) + 4,
                              std::abs(goal.z - start.z) + 4,
                              query % 3 == 0};
    bool found = finder.Search(grid, request);
    AddRoute(routes, finder.Route());
    if (found) {
      ++(finder.Route().Size() == 2 ? straight : searched);
    } else {
      found = finder.Search(grid, aroundTheView(request));
      AddRoute(routes, finder.Route());
      widened += found;
    }
    if (!found) {
      const bool walked = finder.WalkStraight();
      AddRoute(routes, finder.Route());
      ++(walked ? partial : none);
    }
    routes.Add(found);
    // And in the same wide window whatever the first try gave, so that most searches run A*.
    routes.Add(finder.Search(grid, aroundTheView(request)));
    AddRoute(routes, finder.Route());
  }
  EXPECT_EQ(routes.Value(), kRouteDigest) << std::hex << routes.Value();
  for (const int count : {straight, searched, widened, partial, none}) EXPECT_GE(count, 10);
}

// Blocks in a regular lattice leave many routes of equal cost, between which only the order of the open
// list and of the neighbours decides.
TEST(PathFinder, BreaksTiesAsBeforeAmongBlocks) {
  constexpr uint64_t kRouteDigest = 0x59E8ECF570CEDC21;
  CVoxel grid;
  grid.Allocate(41, 41);
  for (int z = 3; z < 41; z += 6) {
    for (int x = 3; x < 41; x += 6) grid.StampSquare({x, z}, 1, CellFlag::WalkBlocked, GridLayer::Static);
  }
  CPathFinder finder;
  Digest routes;
  // Starts against each side of a block, and one between blocks.
  for (const GridCell start :
       {GridCell{21, 23}, GridCell{23, 21}, GridCell{21, 19}, GridCell{19, 21}, GridCell{24, 24}}) {
    for (int z = 0; z < 41; ++z) {
      for (int x = 0; x < 41; ++x) {
        routes.Add(finder.Search(grid, OverAll(grid, start, {x, z})));
        AddRoute(routes, finder.Route());
      }
    }
  }
  EXPECT_EQ(routes.Value(), kRouteDigest) << std::hex << routes.Value();
}

}  // namespace
}  // namespace Testing
