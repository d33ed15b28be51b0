#pragma once

#include <cstdint>

#include "engine/core/time/clock.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

struct SequenceOptions {
  uint32_t loopCount = 0;  ///< The number of plays; 0 plays forever.
  float rate = 1;
  bool removeWhenFinished = false;
  bool relative = false;  ///< Node tracks add to each node's definition instead of replacing it.
};

/// A clip that plays on a scene directly, without a controller.
struct SceneSequence : SequenceOptions {
  /// Moves `time` on by the clock's step, once until `advanced` is cleared. A new play starts at exactly 0.
  void Advance();

  ClipHandle clip;
  PoolPtr<Clock> clock;
  uint32_t playCount = 0;
  float time = 0;  ///< Seconds into the clip.
  bool advanced = false;
  bool finished = false;
};

}  // namespace Tresk
