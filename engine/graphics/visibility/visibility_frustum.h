#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/graphics/visibility/containment.h"

/// Everything here is relative to the eye of one view.
namespace Tresk {

struct VisibilityZone;

/// How sight lines run: outwards from the eye, or all along `viewDirection`.
struct SightLines {
  bool orthographic = false;
  Vector3 viewDirection{0, 0, -1};
};

/// A convex polygon that is being cut down; each cut can add a corner.
struct ClippedPolygon {
  std::array<Vector3, 16> corners{};
  std::size_t count = 0;

  std::span<const Vector3> Corners() const { return {corners.data(), count}; }
};

/// The space seen through a convex polygon.
class VisibilityFrustum {
 public:
  static constexpr std::size_t kMaxCorners = 8;
  static constexpr int kNoParent = -1;

  /// `capNormal` points from the polygon into the space beyond it.
  VisibilityFrustum(const SightLines& lines, std::span<const Vector3> corners, const Vector3& capNormal);

  Containment TestSphere(const Sphere& sphere) const { return Classify(Planes(), sphere); }
  Containment TestQuad(const VisibilityQuad& quad) const { return Classify(Planes(), quad); }
  /// What lies between the side planes; it has no corners when nothing does.
  ClippedPolygon ClipPolygon(const VisibilityQuad& quad) const;

  const VisibilityZone* zone = nullptr;  ///< The zone seen through this frustum.
  int parent = kNoParent;                ///< The view's frustum that this one was narrowed from.
  uint32_t occluderFirst = 0;            ///< This frustum's run of the view's occluders.
  uint32_t occluderCount = 0;

 private:
  std::span<const Plane> Planes() const { return {planes_.data(), cornerCount_ + 1}; }

  std::array<Plane, kMaxCorners + 1> planes_{};  ///< The cap, then one for each side.
  std::size_t cornerCount_ = 0;
};

/// The shadow that an occluding quad casts away from the eye.
class ViewOccluder {
 public:
  ViewOccluder(const SightLines& lines, const VisibilityQuad& corners, const Vector3& normal);

  Containment TestSphere(const Sphere& sphere) const { return Classify(planes_, sphere); }
  /// True when every point lies in the shadow or on its edge.
  bool TestPoints(std::span<const Vector3> points) const;

 private:
  std::array<Plane, 5> planes_{};
};

Vector3 Centroid(std::span<const Vector3> points);

}  // namespace Tresk
