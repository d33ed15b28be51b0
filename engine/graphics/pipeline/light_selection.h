#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/math/shapes.h"
#include "engine/graphics/material/light_block.h"

namespace Tresk {

class LightObject;
class SceneObject;

/// A light that is remembered across frames. The pointer counts only while the scene still knows the id.
struct HeldLight {
  LightObject* light = nullptr;
  uint64_t id = 0;
};

/// One of the two light slots of a render operation.
struct LightSelection {
  HeldLight current;
  HeldLight incoming;   ///< Takes over when `fadeTimer` runs out.
  float fadeTimer = 0;  ///< In seconds of the root clock.
  /// Whether the latest evaluation found the current light still the best, or gave the slot a light.
  bool claimed = false;

  /// What shaders get, with intensity and fade applied. Its type and shadow flag are the current light's.
  LightRecord effective;
};

/// The slot of a light that casts no shadow, and that of one that does.
inline constexpr size_t kPlainLightSlot = 0;
inline constexpr size_t kShadowLightSlot = 1;
using LightSlots = std::array<LightSelection, kMaxLightsPerDraw>;

/// A light as it stands, without its intensity. It must have a node.
LightRecord DescribeLight(const LightObject& light);

/// Weighs the scene's lights against the object's world bounds, moves the slots toward the best light of each
/// category and works out their effective lights. `origin` is the point round which lights swing as they
/// fade.
void UpdateLightSlots(LightSlots& slots, const SceneObject& object, const Sphere& bounds,
                      const Vector3& origin);

}  // namespace Tresk
