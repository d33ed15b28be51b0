#pragma once

#include "engine/core/math/scalar.h"

// Curves that lead from 0 to 1 as `t` does, and are slow at both ends.

namespace Tresk {

/// Two parabolas that meet halfway.
constexpr float EaseInOut(float t) {
  const float halves = 2 * t;
  return halves < 1 ? 0.5f * halves * halves : -0.5f * ((halves - 1) * (halves - 3) - 1);
}

/// Half a wave. From 1 to 2 it leads back to 0.
inline float EaseCosine(float t) { return (1 - CosF(t * Pi)) / 2; }

}  // namespace Tresk
