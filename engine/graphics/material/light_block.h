#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"

namespace Tresk {

inline constexpr uint32_t kMaxLightsPerDraw = 2;

/// One light as shaders see it, in world space.
struct LightRecord {
  Vector4 position{};
  Vector4 direction{};  ///< The z axis of the light's node.
  Color color{};
  int32_t type = 0;  ///< The number of a LightType.
  bool shadow = false;
  float radius = 0;
  int32_t attenuation = 0;  ///< The number of a LightAttenuation.
};

/// Everything that lights one draw.
struct LightBlock {
  bool IsFull() const { return lightCount == kMaxLightsPerDraw; }
  /// The block must not be full.
  void Add(const LightRecord& light) { records[lightCount++] = light; }

  uint32_t lightCount = 0;
  std::array<LightRecord, kMaxLightsPerDraw> records{};
  Color ambientTop{};
  Color ambientBottom{};
};

}  // namespace Tresk
