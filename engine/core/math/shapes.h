#pragma once

#include <optional>

#include "engine/core/math/vector.h"

namespace Tresk {

struct Sphere {
  Vector3 center{};
  float radius = 0;
};

/// An axis-aligned box.
struct Aabb {
  Vector3 center{};
  Vector3 halfExtents{};

  static constexpr Aabb FromCorners(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  constexpr Vector3 MinCorner() const { return center - halfExtents; }
  constexpr Vector3 MaxCorner() const { return center + halfExtents; }
};

/// The points x with normal . x + offset = 0.
struct Plane {
  Vector3 normal{};
  float offset = 0;

  static constexpr Plane Through(const Vector3& point, const Vector3& normal) {
    return {normal, -Dot(normal, point)};
  }
  /// Positive on the side that the normal points to.
  constexpr float SignedDistance(const Vector3& point) const { return Dot(normal, point) + offset; }
};

/// How far along the ray its line enters the sphere: negative when the origin is inside it or past it. Null
/// on a miss. The direction need not have unit length.
inline std::optional<float> RayIntersectSphere(const Vector3& origin, const Vector3& direction,
                                               const Sphere& sphere) {
  const Vector3 toCenter = sphere.center - origin;
  const float nearest = Dot(toCenter, Normalized(direction));
  const float halfChordSquared = Square(sphere.radius) - (LengthSquared(toCenter) - Square(nearest));
  if (halfChordSquared < 0) return std::nullopt;
  return nearest - SqrtF(halfChordSquared);
}

}  // namespace Tresk
