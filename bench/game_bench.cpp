// The whole game, in the sample's busiest level, played by its solution.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace Testing;

constexpr int kBusiestLevel = 20;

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

/// The time is that of the average frame by the wall's clock, drawn in a window by the software renderer.
void DrawnFrame(benchmark::State& state) {
  constexpr size_t kSolutionLines = 4;
  Sample::CompiledLevel level = CompileSampleLevel(static_cast<int>(state.range(0)));
  level.solution.erase(level.solution.begin() + kSolutionLines, level.solution.end());
  const VirtualDisplay display({1280, 720});
  TestGame game({.backend = Host::Backend::Real, .step = kSolutionStep});
  for (auto _ : state) {
    const std::vector<double> frames = TimeFrames(game, level, CLOCK_MONOTONIC);
    state.SetIterationTime(Sum(frames) / static_cast<double>(frames.size()));
    state.counters["per_second"] = static_cast<double>(frames.size()) / Sum(frames);
  }
}
BENCHMARK(DrawnFrame)->Arg(kBusiestLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
