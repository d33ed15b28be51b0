#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/material/light_block.h"

namespace Tresk {

class LightObject;

/// One of the two light slots of a render operation: the light that it holds from frame to frame, and the one
/// that is fading in. The pointers count only while their ids are still known to the scene.
struct LightSelection {
  static constexpr uint64_t kNoId = ~uint64_t{0};

  LightObject* incomingLight = nullptr;
  float incomingWeight = 0;
  uint64_t incomingId = kNoId;

  LightObject* currentLight = nullptr;
  float currentWeight = 1;
  uint64_t currentId = kNoId;

  /// Whether the latest evaluation found the current light among its candidates, or gave the slot a light.
  bool claimed = false;
  float fadeTimer = 0;  ///< Seconds left of the transition.

  /// What shaders get, with intensity and fade applied. Its type and shadow flag are the current light's.
  LightRecord effective;
};

/// The first slot is for lights that cast no shadow, the second for those that do.
using LightSlots = std::array<LightSelection, kMaxLightsPerDraw>;

}  // namespace Tresk
