#pragma once

#include <array>
#include <cstdint>

namespace Tresk {

using AnimationNameBuffer = std::array<char, 128>;

/// A new layer or entry takes its name from its buffer. The counters number the automatic names.
inline AnimationNameBuffer AnimationLayerNameBuffer{};
inline AnimationNameBuffer AnimationEntryNameBuffer{};
inline int32_t AnimationLayerNameCounter = 0;
inline int32_t AnimationEntryNameCounter = 0;

/// The animation module. Its memory is Pools::animation; main thread only.
struct AnimationGlobals {
  /// Starts the automatic names afresh.
  static bool Init();
};

}  // namespace Tresk
