/*
 * Classifies a sphere or a set of points against a convex volume given by its planes. Each plane
 * is tested alone, so Outside is certain, but a shape near a corner can come out Partial without
 * touching the volume.
 */
#pragma once

#include <array>
#include <span>

#include "engine/core/math/shapes.h"

namespace Tresk {

enum class Containment { Outside, Inside, Partial };

using VisibilityQuad = std::array<Vector3, 4>;

/// Tests against the convex volume that lies on the positive side of every plane.
inline Containment Classify(std::span<const Plane> planes, const Sphere& sphere) {
  Containment result = Containment::Inside;
  for (const Plane& plane : planes) {
    const float distance = plane.SignedDistance(sphere.center);
    if (distance < -sphere.radius) return Containment::Outside;
    // Written as a negation so that a distance that is not a number gives Partial rather than
    // Inside.
    if (!(distance > sphere.radius)) result = Containment::Partial;
  }
  return result;
}

inline Containment Classify(std::span<const Plane> planes, std::span<const Vector3> points) {
  Containment result = Containment::Inside;
  for (const Plane& plane : planes) {
    std::size_t inside = 0;
    for (const Vector3& point : points) inside += plane.SignedDistance(point) > 0;
    if (inside == 0) return Containment::Outside;
    if (inside < points.size()) result = Containment::Partial;
  }
  return result;
}

}  // namespace Tresk
