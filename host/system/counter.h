#pragma once

#include <cstdint>

/// The high-resolution counter. Main thread only.
namespace Host {

/// Counts per second.
inline constexpr std::int64_t kCounterFrequency = 1'000'000'000;
inline constexpr double kDefaultFixedStep = 1.0 / 60;

/// The counter's value; never decreases. On a fixed step, each reading is one step later than the last.
std::int64_t ReadCounter();
/// The counter's value, without taking a fixed step.
std::int64_t PeekCounter();

/// Detaches the counter from real time, or changes its step. It goes on from its present value.
void UseFixedStep(double seconds);
void UseRealTime();

}  // namespace Host
