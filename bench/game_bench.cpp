// The whole game, in the sample's busiest level, played by its solution.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/draw_tally.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace Testing;

constexpr int kBusiestLevel = 20;
/// The first level, the one above, and those that draw the most vertices (27, 30, 2) and fragments (30, 24).
constexpr int kDrawnLevels[] = {1, kBusiestLevel, 27, 30, 2, 24};

double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double Sum(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()); }

/// Plays the level once, and gives what `clock` says of each frame.
std::vector<double> TimeFrames(TestGame& game, const Sample::CompiledLevel& level, clockid_t clock) {
  game.StartLevel(level.layout.World(), level.layout.Level());
  std::vector<double> frames;
  PlaySolution(level, [&] {
    const double start = Seconds(clock);
    game.Step();
    frames.push_back(Seconds(clock) - start);
  });
  return frames;
}

/// The time is that of the average frame, without a device. The peak is the whole process's.
void HeadlessFrame(benchmark::State& state) {
  const Sample::CompiledLevel level = CompileSampleLevel(static_cast<int>(state.range(0)));
  TestGame game({.step = kSolutionStep});
  for (auto _ : state) {
    const std::vector<double> frames = TimeFrames(game, level, CLOCK_THREAD_CPUTIME_ID);
    state.SetIterationTime(Sum(frames) / static_cast<double>(frames.size()));
    state.counters["worst_ms"] = 1000 * std::ranges::max(frames);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(HeadlessFrame)
    ->DenseRange(1, kLevelCount)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The work of all threads from the menus to the level's first frame.
void LoadLevel(benchmark::State& state) {
  const auto index = static_cast<int>(state.range(0)) - 1;
  for (auto _ : state) {
    TestGame game;
    game.RunToMenus();
    const double start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    game.StartLevel(index / kLevelsPerWorld, index % kLevelsPerWorld);
    state.SetIterationTime(Seconds(CLOCK_PROCESS_CPUTIME_ID) - start);
  }
}
BENCHMARK(LoadLevel)->Arg(kBusiestLevel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

double PerFrame(uint64_t count, int frames) { return static_cast<double>(count) / std::max(frames, 1); }

/// What the frames of one play cost, added up, by three clocks: a busy machine stretches the first far more
/// than the others.
struct FrameCosts {
  std::vector<double> wall;
  double mainThread = 0;  ///< Which also runs the software renderer's vertex stage.
  double process = 0;     ///< Which also counts the renderer's threads that fill the pixels.
};

FrameCosts CostFrames(TestGame& game, const Sample::CompiledLevel& level) {
  game.StartLevel(level.layout.World(), level.layout.Level());
  FrameCosts costs;
  PlaySolution(level, [&] {
    const double wall = Seconds(CLOCK_MONOTONIC);
    const double mainThread = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const double process = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    game.Step();
    costs.process += Seconds(CLOCK_PROCESS_CPUTIME_ID) - process;
    costs.mainThread += Seconds(CLOCK_THREAD_CPUTIME_ID) - mainThread;
    costs.wall.push_back(Seconds(CLOCK_MONOTONIC) - wall);
  });
  return costs;
}

/// Plays the level once more, counting what its frames draw.
Tresk::DrawTally CountDraws(TestGame& game, const Sample::CompiledLevel& level) {
  Tresk::DrawTally tally;
  Tresk::GraphicGlobals::drawTally = &tally;
  TimeFrames(game, level, CLOCK_MONOTONIC);
  tally.Stop();
  Tresk::GraphicGlobals::drawTally = nullptr;
  return tally;
}

void PrintDraws(int levelNumber, const Tresk::DrawTally& tally) {
  const int frames = tally.Frames();
  const auto print = [&](std::string_view part, const Host::DrawCost& cost) {
    std::printf("  %-36.*s %8.0f %10.0f %10.0f %11.0f\n", static_cast<int>(part.size()), part.data(),
                PerFrame(cost.draws, frames), PerFrame(cost.primitives, frames),
                PerFrame(cost.vertices, frames), PerFrame(cost.fragments, frames));
  };
  std::printf("Level %d, a frame's average of %d:%*s draws primitives   vertices   fragments\n", levelNumber,
              frames, 10, "");
  for (const auto& [part, cost] : tally.ByPart()) print(part, cost);
  print("all", tally.Total());
  std::fflush(stdout);
}

/// The time is that of the average frame by the wall's clock, drawn in a window by the software renderer;
/// the average frame's CPU time, of the main thread and of the whole process, stands beside it. A second play
/// counts what a frame draws, by bucket, without being timed: counting makes the device wait.
void DrawnFrame(benchmark::State& state) {
  constexpr size_t kSolutionLines = 4;
  const int levelNumber = static_cast<int>(state.range(0));
  Sample::CompiledLevel level = CompileSampleLevel(levelNumber);
  level.solution.erase(level.solution.begin() + std::min(kSolutionLines, level.solution.size()),
                       level.solution.end());
  const VirtualDisplay display({1280, 720});
  TestGame game({.backend = Host::Backend::Real, .step = kSolutionStep});
  for (auto _ : state) {
    const FrameCosts costs = CostFrames(game, level);
    const auto frames = static_cast<double>(costs.wall.size());
    state.SetIterationTime(Sum(costs.wall) / frames);
    state.counters["per_second"] = frames / Sum(costs.wall);
    state.counters["main_cpu_ms"] = 1000 * costs.mainThread / frames;
    state.counters["process_cpu_ms"] = 1000 * costs.process / frames;
  }
  const Tresk::DrawTally tally = CountDraws(game, level);
  const Host::DrawCost total = tally.Total();
  state.counters["draws"] = PerFrame(total.draws, tally.Frames());
  state.counters["primitives"] = PerFrame(total.primitives, tally.Frames());
  state.counters["vertices"] = PerFrame(total.vertices, tally.Frames());
  state.counters["fragments"] = PerFrame(total.fragments, tally.Frames());
  PrintDraws(levelNumber, tally);
}
BENCHMARK(DrawnFrame)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
      for (const int level : kDrawnLevels) benchmark->Arg(level);
    })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
