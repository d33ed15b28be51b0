#include "sample/generator/side_by_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scoped_variable.h"

namespace Sample {
namespace {

constexpr const char* kLevelVariable = "CMAKE_BUILD_PARALLEL_LEVEL";

TEST(BuildParallelLevel, IsAWholeNumberFromOneUpOrNone) {
  const std::pair<const char*, std::optional<size_t>> cases[] = {
      {"2", 2},
      {"1", 1},
      {"16", 16},
      {nullptr, std::nullopt},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"-2", std::nullopt},
      {"2x", std::nullopt},
      {" 2", std::nullopt},
      {"two", std::nullopt},
  };
  for (const auto& [text, level] : cases) {
    EXPECT_EQ(ParallelLevelOf(text), level) << (text ? text : "unset");
    const Testing::ScopedVariable variable(kLevelVariable, text);
    EXPECT_EQ(BuildParallelLevel(), level) << (text ? text : "unset");
  }
}

/// What a run of `count` tasks did: how many ran at once at most, on how many threads, and each index's runs.
struct TasksRun {
  size_t mostAtOnce = 0;
  size_t threads = 0;
  std::vector<int> runsOfIndex;
};

/// The first tasks wait, up to a second, until `awaited` of them run at once, so that a bound too low shows.
TasksRun RunTasks(size_t count, size_t awaited) {
  std::mutex mutex;
  std::condition_variable changed;
  size_t running = 0;
  TasksRun run{.runsOfIndex = std::vector<int>(count)};
  std::set<std::thread::id> threads;
  RunSideBySide(count, [&](size_t index) {
    std::unique_lock lock(mutex);
    ++run.runsOfIndex[index];
    threads.insert(std::this_thread::get_id());
    run.mostAtOnce = std::max(run.mostAtOnce, ++running);
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(1), [&] { return run.mostAtOnce >= awaited; });
    --running;
  });
  run.threads = threads.size();
  return run;
}

TEST(RunSideBySide, RunsEachTaskOnceOnNoMoreThreadsThanTheBuildsParallelLevel) {
  constexpr size_t kTasks = 12;
  for (const auto& [level, threads] : {std::pair<const char*, size_t>{"3", 3}, {"1", 1}, {"40", kTasks}}) {
    SCOPED_TRACE(level);
    const Testing::ScopedVariable variable(kLevelVariable, level);
    const TasksRun run = RunTasks(kTasks, threads);
    EXPECT_EQ(run.runsOfIndex, std::vector<int>(kTasks, 1));
    EXPECT_EQ(run.mostAtOnce, threads);
    EXPECT_EQ(run.threads, threads);
  }
}

TEST(RunSideBySide, GivesEachTaskAThreadWithoutALevel) {
  for (const char* level : {static_cast<const char*>(nullptr), "", "0", "many"}) {
    SCOPED_TRACE(level ? level : "unset");
    const Testing::ScopedVariable variable(kLevelVariable, level);
    const TasksRun run = RunTasks(29, 29);
    EXPECT_EQ(run.runsOfIndex, std::vector<int>(29, 1));
    EXPECT_EQ(run.mostAtOnce, 29u);
  }
  EXPECT_EQ(RunTasks(0, 0).runsOfIndex.size(), 0u) << "nothing to run";
}

/// What a run of 12 tasks in which some throw let the caller see: the exception's text, and each index's
/// runs.
struct FailedRun {
  std::string caught;
  std::vector<int> runsOfIndex = std::vector<int>(12);
};

TEST(RunSideBySide, HandsAnExceptionOfAnyThreadToItsCallerAndStartsNoTaskAfterIt) {
  // On one thread: task 4 fails, so tasks 5 and on never start.
  {
    const Testing::ScopedVariable variable(kLevelVariable, "1");
    FailedRun run;
    try {
      RunSideBySide(12, [&](size_t index) {
        ++run.runsOfIndex[index];
        if (index == 4) throw std::runtime_error("task 4");
      });
    } catch (const std::runtime_error& error) {
      run.caught = error.what();
    }
    EXPECT_EQ(run.caught, "task 4");
    EXPECT_EQ(run.runsOfIndex, (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  }
  // On three: the caller's own task waits until a task on another thread has failed.
  const Testing::ScopedVariable variable(kLevelVariable, "3");
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  std::condition_variable failed;
  bool helperFailed = false;
  FailedRun run;
  try {
    RunSideBySide(12, [&](size_t index) {
      std::unique_lock lock(mutex);
      ++run.runsOfIndex[index];
      if (std::this_thread::get_id() == caller) {
        failed.wait_for(lock, std::chrono::seconds(5), [&] { return helperFailed; });
        return;
      }
      helperFailed = true;
      failed.notify_all();
      throw std::runtime_error("task on another thread");
    });
  } catch (const std::runtime_error& error) {
    run.caught = error.what();
  }
  EXPECT_EQ(run.caught, "task on another thread");
  EXPECT_EQ(std::ranges::count_if(run.runsOfIndex, [](int runs) { return runs > 1; }), 0);
}

}  // namespace
}  // namespace Sample
