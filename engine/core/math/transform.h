#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace Tresk {

/// Scales, then rotates, then translates. Neutral as constructed.
struct Transform {
  Vector3 position{};
  Quaternion rotation{};
  Vector3 scale{1, 1, 1};

  static const Transform Neutral;

  bool operator==(const Transform&) const = default;
};

inline constexpr Transform Transform::Neutral{};

constexpr Vector3 TransformPoint(const Transform& t, const Vector3& point) {
  return t.position + Rotate(t.rotation, t.scale * point);
}

/// Where `local` lies once it hangs on `parent`.
inline Transform Compose(const Transform& parent, const Transform& local) {
  return {TransformPoint(parent, local.position), Normalized(parent.rotation * local.rotation),
          local.scale * parent.scale};
}

}  // namespace Tresk
