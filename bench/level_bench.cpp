#include <benchmark/benchmark.h>

#include "game/world/grid/path_finder.h"
#include "tests/support/test_level.h"

namespace {

/// The goal is walled in, so the search visits every other cell of the window.
void SearchExhaustingTheWindow(benchmark::State& state) {
  CVoxel grid;
  grid.Allocate(180, 180);
  const PathRequest request{{90, 90}, {130, 110}, {90, 90}, 100, 60};
  for (const GridCell side : Sample::kFourSides)
    grid.SetCellFlag(request.goal + side, CellFlag::WalkBlocked, GridLayer::Static);
  CPathFinder finder;
  for (auto _ : state) benchmark::DoNotOptimize(finder.Search(grid, request));
}
BENCHMARK(SearchExhaustingTheWindow)->Unit(benchmark::kMillisecond);

/// With its margin, a map of 14 by 14 tiles is 60 by 60 ground cells.
void CreateLevel(benchmark::State& state) {
  Testing::TestLevel level(R"(
    ##############
    #.r...#..f...#
    #.....+....r.#
    #.1...#......#
    #.....###^####
    #..,,,...:...#
    #.~~~~~..:.t.#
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
