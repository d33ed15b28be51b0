/*
 * Serves the counter from the steady clock or, while fixedStep is set, from fixedValue.
 */
#include "host/system/counter.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace Host {
namespace {

std::optional<std::int64_t> fixedStep;
std::int64_t fixedValue = 0;
std::int64_t realOffset = 0;

std::int64_t RealNanoseconds() {
  return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t ReadCounter() {
  fixedValue += fixedStep.value_or(0);
  return PeekCounter();
}

std::int64_t PeekCounter() { return fixedStep ? fixedValue : RealNanoseconds() + realOffset; }

void UseFixedStep(double seconds) {
  // Read before the step is set, as PeekCounter chooses its source by fixedStep.
  fixedValue = PeekCounter();
  fixedStep = std::llround(seconds * kCounterFrequency);
}

void UseRealTime() {
  // With fixedValue at 10 s and the clock at 4 s, the offset is 6 s and the counter goes on from
  // 10.
  if (fixedStep) realOffset = fixedValue - RealNanoseconds();
  fixedStep.reset();
}

}  // namespace Host
