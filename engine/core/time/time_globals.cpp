#include "engine/core/time/time_globals.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/system_info.h"
#include "host/system/counter.h"

namespace Tresk {
namespace {

struct TimeState {
  int64_t startCount = Host::PeekCounter();
  double lastTime = 0.0;
  Clock root;
};

std::optional<TimeState> state;

double SecondsAt(int64_t count) {
  return static_cast<double>(count - state->startCount) / static_cast<double>(Host::kCounterFrequency);
}

}  // namespace

bool TimeGlobals::Init() {
  SystemInfo::Probe();
  state.emplace();
  return true;
}

void TimeGlobals::Shutdown() { state.reset(); }

void TimeGlobals::Tick() {
  const double now = SecondsAt(Host::ReadCounter());
  const float step = static_cast<float>(now - state->lastTime) * state->root.speed;
  state->lastTime = now;
  state->root.Advance(std::clamp(step, -kMaxStep, kMaxStep));
}

Clock& TimeGlobals::Root() { return state->root; }

double TimeGlobals::Elapsed() { return SecondsAt(Host::PeekCounter()); }

}  // namespace Tresk
