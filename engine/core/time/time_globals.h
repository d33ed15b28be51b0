#pragma once

#include "engine/core/time/clock.h"

namespace Tresk {

/// The time module: the timer and the root of the clock tree. Main thread only.
struct TimeGlobals {
  /// The longest step of the root clock, either way, in seconds. Time beyond it is lost.
  static constexpr float kMaxStep = 0.25f;

  static bool Init();
  static void Shutdown();

  /// Advances every clock by the time since the last tick. Once per frame.
  static void Tick();

  static Clock& Root();
  /// Seconds on the host's counter since the module started, whatever the clocks do.
  static double Elapsed();
};

}  // namespace Tresk
