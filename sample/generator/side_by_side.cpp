#include "sample/generator/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Sample {

std::optional<size_t> ParallelLevelOf(const char* text) {
  if (text == nullptr) return std::nullopt;
  const char* const end = text + std::strlen(text);
  size_t level = 0;
  const auto [stop, error] = std::from_chars(text, end, level);
  if (error != std::errc() || stop != end || level == 0) return std::nullopt;
  return level;
}

std::optional<size_t> BuildParallelLevel() {
  return ParallelLevelOf(std::getenv("CMAKE_BUILD_PARALLEL_LEVEL"));
}

void RunSideBySide(size_t count, const std::function<void(size_t index)>& task) {
  std::atomic<size_t> next = 0;
  std::mutex failureLock;
  std::exception_ptr failure;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        task(index);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        failure = std::current_exception();
        // As a loop on one thread would, no task starts after one has failed.
        next = count;
      }
    }
  };
  {
    // The calling thread works too, so that a level of one starts no thread at all.
    const size_t threads = std::min(count, BuildParallelLevel().value_or(count));
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Sample
