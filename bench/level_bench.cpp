#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/framework/progress/campaign_sequence.h"
#include "game/world/grid/path_finder.h"
#include "game/world/level/game_world.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace {

using Cells = std::vector<GridCell>;

/// The comparison for CPathFinder: A* as textbooks give it, with a binary heap that may hold a node more than
/// once, and the grid read at each step. It keeps our rules (the window and its blocked outer ring, eight
/// neighbours, no cutting of corners, the same costs and estimate), so its routes cost the same as ours,
/// though of equal routes it may choose another.
class TextbookAStar {
 public:
  bool Search(const CVoxel& grid, const PathRequest& request) {
    route_.clear();
    const int left = std::clamp(request.windowCentre.x - request.windowWidth / 2, 0, grid.Width());
    const int top = std::clamp(request.windowCentre.z - request.windowHeight / 2, 0, grid.Height());
    const int right = std::clamp(left + request.windowWidth, 0, grid.Width());
    const int bottom = std::clamp(top + request.windowHeight, 0, grid.Height());
    const int width = right - left;
    if (width <= 0 || bottom <= top) return false;
    const auto heeded =
        static_cast<VoxelCellFlags>(request.ignoreRestricted ? ~CellFlag::RestrictedCrossing : ~0);
    const auto isFree = [&](GridCell cell) {
      return cell.x > left && cell.x < right - 1 && cell.z > top && cell.z < bottom - 1 &&
             IsWalkable(grid.GetCellFlags(cell) & heeded);
    };
    const auto indexOf = [&](GridCell cell) { return cell.x - left + (cell.z - top) * width; };
    const auto cellOf = [&](int index) { return GridCell{left + index % width, top + index / width}; };
    const auto estimate = [&](GridCell cell) {
      return std::sqrt(static_cast<float>(CellDistanceSquared(cell, request.goal)));
    };
    const GridCell start = request.start;
    if (start.x < left || start.x >= right || start.z < top || start.z >= bottom || !isFree(request.goal))
      return false;

    const auto count = static_cast<size_t>(width * (bottom - top));
    cost_.assign(count, std::numeric_limits<float>::infinity());
    parent_.resize(count);
    closed_.assign(count, 0);
    heap_.clear();
    const int goal = indexOf(request.goal);
    cost_[indexOf(start)] = 0;
    Push(estimate(start), indexOf(start));
    while (!heap_.empty()) {
      std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
      const int index = heap_.back().second;
      heap_.pop_back();
      if (closed_[index]) continue;
      closed_[index] = 1;
      if (index == goal) {
        for (int at = goal; at != indexOf(start); at = parent_[at]) route_.push_back(cellOf(at));
        route_.push_back(start);
        std::reverse(route_.begin(), route_.end());
        return true;
      }
      const GridCell cell = cellOf(index);
      for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
          const GridCell next = cell + GridCell{dx, dz};
          const bool diagonal = dx != 0 && dz != 0;
          if ((dx == 0 && dz == 0) || !isFree(next)) continue;
          if (diagonal && !(isFree({next.x, cell.z}) && isFree({cell.x, next.z}))) continue;
          const int nextIndex = indexOf(next);
          const float cost = cost_[index] + (diagonal ? 1.42f : 1.0f);
          if (closed_[nextIndex] || !(cost < cost_[nextIndex])) continue;
          cost_[nextIndex] = cost;
          parent_[nextIndex] = index;
          Push(cost + estimate(next), nextIndex);
        }
      }
    }
    return false;
  }

  Cells Route() const { return route_; }

 private:
  void Push(float priority, int index) {
    heap_.emplace_back(priority, index);
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
  }

  std::vector<float> cost_;
  std::vector<int> parent_;
  std::vector<uint8_t> closed_;
  std::vector<std::pair<float, int>> heap_;
  Cells route_;
};

/// Ours, with the route as the comparison gives it.
class OurPathFinder : public CPathFinder {
 public:
  Cells Route() const {
    Cells points;
    for (int i = 0; i < CPathFinder::Route().Size(); ++i) points.push_back(CPathFinder::Route().Point(i));
    return points;
  }
};

/// In hundredths, so that equal routes compare equal whatever the order of their sums. The points of a route
/// may lie apart along a free straight line, which costs the same as the steps along it.
int CostOf(const Cells& route) {
  int cost = 0;
  for (size_t i = 1; i < route.size(); ++i) {
    const int dx = std::abs(route[i].x - route[i - 1].x), dz = std::abs(route[i].z - route[i - 1].z);
    cost += 100 * (std::max(dx, dz) - std::min(dx, dz)) + 142 * std::min(dx, dz);
  }
  return cost;
}

struct PathCase {
  std::unique_ptr<CVoxel> grid = std::make_unique<CVoxel>();
  std::vector<PathRequest> requests;
};

/// The number of requests on which the two finders disagree, on being found or on the cost of the route.
int CountUnequalRoutes(const PathCase& test) {
  OurPathFinder ours;
  TextbookAStar textbook;
  int unequal = 0;
  for (const PathRequest& request : test.requests) {
    const bool found = ours.Search(*test.grid, request);
    unequal +=
        found != textbook.Search(*test.grid, request) || CostOf(ours.Route()) != CostOf(textbook.Route());
  }
  return unequal;
}

constexpr int kGridSize = 180;
constexpr PathRequest kAcrossTheWindow{{42, 62}, {137, 117}, {90, 90}, 100, 60};

/// One post on the straight line, so that both search.
PathCase OpenField() {
  PathCase test;
  test.grid->Allocate(kGridSize, kGridSize);
  test.grid->StampSquare({90, 90}, 1, CellFlag::WalkBlocked, GridLayer::Static);
  test.requests = {kAcrossTheWindow};
  return test;
}

/// A wall across the window, with a gap at one end.
PathCase Wall() {
  PathCase test;
  test.grid->Allocate(kGridSize, kGridSize);
  test.grid->StampRect({90, 0}, {90, 114}, CellFlag::WalkBlocked, GridLayer::Static);
  test.requests = {{{50, 70}, {130, 75}, {90, 90}, 100, 60}};
  return test;
}

/// Corridors one cell wide, carved at random, from corner to corner of the window.
PathCase Maze() {
  constexpr GridCell kOrigin{41, 61};
  constexpr int kColumns = 48, kRows = 28;
  constexpr int kWidth = 2 * kColumns + 1, kHeight = 2 * kRows + 1;
  std::vector<bool> open(kWidth * kHeight);
  const auto carve = [&](GridCell cell) { open[cell.x + cell.z * kWidth] = true; };
  const auto isOpen = [&](GridCell cell) { return open[cell.x + cell.z * kWidth]; };
  std::mt19937 random(5);
  for (Cells rooms{{1, 1}}; !rooms.empty();) {
    const GridCell room = rooms.back();
    carve(room);
    Cells ways;
    for (const GridCell side : Sample::kFourSides) {
      const GridCell next = room + GridCell{2 * side.x, 2 * side.z};
      if (next.x > 0 && next.x < kWidth && next.z > 0 && next.z < kHeight && !isOpen(next))
        ways.push_back(side);
    }
    if (ways.empty()) {
      rooms.pop_back();
      continue;
    }
    const GridCell side = ways[random() % ways.size()];
    carve(room + side);
    rooms.push_back(room + GridCell{2 * side.x, 2 * side.z});
  }
  PathCase test;
  test.grid->Allocate(kGridSize, kGridSize);
  for (int z = 0; z < kHeight; ++z) {
    for (int x = 0; x < kWidth; ++x) {
      if (!isOpen({x, z}))
        test.grid->SetCellFlag(kOrigin + GridCell{x, z}, CellFlag::WalkBlocked, GridLayer::Static);
    }
  }
  test.requests = {
      {kOrigin + GridCell{1, 1}, kOrigin + GridCell{kWidth - 2, kHeight - 2}, {90, 90}, 100, 60}};
  return test;
}

/// The goal is walled in, so the search visits every other cell of the grid.
PathCase NoRoute() {
  PathCase test;
  test.grid->Allocate(kGridSize, kGridSize);
  const PathRequest request{{20, 20}, {150, 160}, {kGridSize / 2, kGridSize / 2}, kGridSize, kGridSize};
  for (const GridCell side : Sample::kFourSides)
    test.grid->SetCellFlag(request.goal + side, CellFlag::WalkBlocked, GridLayer::Static);
  test.requests = {request};
  return test;
}

/// The sample's busiest level, and a thousand requests between its walkable cells, each in the window of 100
/// by 60 cells that heroes search when their first try fails.
PathCase LevelQueries() {
  PathCase test;
  {
    constexpr int kLevel = 20 - 1;
    Testing::TestGame game;
    game.StartLevel(kLevel / kLevelsPerWorld, kLevel % kLevelsPerWorld);
    const CVoxel& level = Game::World().Grid();
    test.grid->Allocate(level.Width(), level.Height());
    for (int z = 0; z < level.Height(); ++z) {
      for (int x = 0; x < level.Width(); ++x)
        test.grid->SetCellFlag({x, z}, level.GetCellFlags(x, z), GridLayer::Static);
    }
  }
  const GridCell centre{test.grid->Width() / 2, test.grid->Height() / 2};
  std::mt19937 random(21);
  const auto walkableCell = [&] {
    for (;;) {
      const GridCell cell =
          centre + GridCell{static_cast<int>(random() % 98) - 49, static_cast<int>(random() % 58) - 29};
      if (test.grid->IsWalkable(cell)) return cell;
    }
  };
  for (int i = 0; i < 1000; ++i) {
    const GridCell start = walkableCell();
    test.requests.push_back({start, walkableCell(), centre, 100, 60});
  }
  return test;
}

const PathCase& CaseNamed(const std::string& name) {
  static const auto cases = [] {
    std::vector<std::pair<std::string, PathCase>> all;
    all.emplace_back("OpenField", OpenField());
    all.emplace_back("Wall", Wall());
    all.emplace_back("Maze", Maze());
    all.emplace_back("NoRoute", NoRoute());
    all.emplace_back("LevelQueries", LevelQueries());
    return all;
  }();
  return std::ranges::find(cases, name, &std::pair<std::string, PathCase>::first)->second;
}

/// The processor's time, which other programs on a busy machine disturb less than the clock's.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The time is that of all the case's requests. For the level's, the median and the mean of one are given
/// too.
template <class Finder>
void FindRoutes(benchmark::State& state, const std::string& name) {
  const PathCase& test = CaseNamed(name);
  if (const int unequal = CountUnequalRoutes(test); unequal > 0) state.counters["unequal"] = unequal;
  Finder finder;
  std::vector<double> times;
  for (auto _ : state) {
    double total = 0;
    for (const PathRequest& request : test.requests) {
      const double begin = ThreadSeconds();
      benchmark::DoNotOptimize(finder.Search(*test.grid, request));
      const double seconds = ThreadSeconds() - begin;
      times.push_back(seconds);
      total += seconds;
    }
    state.SetIterationTime(total);
  }
  if (test.requests.size() > 1) {
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    state.counters["median_us"] = 1e6 * times[times.size() / 2];
    state.counters["mean_us"] =
        1e6 * std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
  }
}

const bool kRegistered = [] {
  for (const char* name : {"OpenField", "Wall", "Maze", "NoRoute", "LevelQueries"}) {
    benchmark::RegisterBenchmark((std::string("FindRoutes/Ours/") + name).c_str(), FindRoutes<OurPathFinder>,
                                 name)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("FindRoutes/Textbook/") + name).c_str(),
                                 FindRoutes<TextbookAStar>, name)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

/// With its margin, a map of 14 by 14 tiles is 60 by 60 ground cells.
void CreateLevel(benchmark::State& state) {
  Testing::TestLevel level(R"(
    ##############
    #.r...#..f...#
    #.....+....r.#
    #.1...#......#
    #.....###^####
    #..,,,...:...#
    #.~~~~~..:...#
    #.~~~~~..:...#
    #.~~~~~..:...#
    #........:...#
    ####+#####%###
    #.r.....=....#
    #...t...=..r.#
    ##############
  legend
    scatter
    r prop rocher
    t prop brasero_01 light=#FFA050
    f fog)");
  for (auto _ : state) {
    Game::World().UnloadLevel();
    Game::World().LoadLevel();
  }
}
BENCHMARK(CreateLevel)->Unit(benchmark::kMillisecond);

}  // namespace
