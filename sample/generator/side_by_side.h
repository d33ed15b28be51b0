#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace Sample {

/// How many threads a stage may keep busy: the build's parallel level, as `cmake --build` reads it from
/// CMAKE_BUILD_PARALLEL_LEVEL, when that is a whole number from 1 up; null when it is unset or any other
/// text.
std::optional<size_t> BuildParallelLevel();
/// The same, read from the text of the variable; null for a null text.
std::optional<size_t> ParallelLevelOf(const char* text);

/// Runs `task` once for each index below `count`, on as many threads as the build's parallel level allows,
/// else on one thread for each; returns when all are done. Which thread runs an index is not fixed, so a task
/// must not depend on it. When a task throws, no other task starts, and once those running have ended the
/// exception, or one of those that tasks running at the same time threw, is thrown again on the calling
/// thread.
void RunSideBySide(size_t count, const std::function<void(size_t index)>& task);

}  // namespace Sample
