/*
 * Turns convex polygons into sets of inward-facing planes, measured from the eye at the origin. A
 * frustum and an occluder each store a cap plane first and then one side plane for each edge,
 * built by the same helper. Clipping sends a quad through the side planes in turn, each cut
 * working on what the last one left.
 */
#include "engine/graphics/visibility/visibility_frustum.h"

#include <cassert>

namespace Tresk {
namespace {

constexpr float kSameCornerDistanceSquared = 0.0001f;

/// One plane for each edge, facing inwards whichever way the corners wind.
void BuildSidePlanes(const SightLines& lines, std::span<const Vector3> corners, std::span<Plane> sidePlanes) {
  const Vector3 middle = Centroid(corners);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3& from = corners[i];
    const Vector3& to = corners[(i + 1) % corners.size()];
    // In perspective each side passes through the eye, so its offset is 0. Parallel sight lines
    // share no such point, so the plane holds the edge and the view direction.
    const Plane side = lines.orthographic
                           ? Plane::Through(from, Normalized(Cross(to - from, lines.viewDirection)))
                           : Plane{Normalized(Cross(from, to)), 0};
    sidePlanes[i] = side.SignedDistance(middle) < 0 ? Plane{-side.normal, -side.offset} : side;
  }
}

void AddCorner(ClippedPolygon& polygon, const Vector3& corner) {
  if (polygon.count > 0 && DistanceSquared(polygon.Corners().back(), corner) <= kSameCornerDistanceSquared)
    return;
  // A convex quad cut by eight sides has at most 4 + 8 = 12 corners, so the 16 slots suffice.
  if (polygon.count < polygon.corners.size()) polygon.corners[polygon.count++] = corner;
}

ClippedPolygon ClipToPlane(std::span<const Vector3> corners, const Plane& plane) {
  ClippedPolygon kept;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3& from = corners[i];
    const Vector3& to = corners[(i + 1) % corners.size()];
    const float a = plane.SignedDistance(from);
    const float b = plane.SignedDistance(to);
    if (a >= 0) AddCorner(kept, from);
    // With a = 3 and b = -1 the crossing lies 3 / 4 along the edge. A corner exactly on the plane
    // is kept above, and the strict tests add no second one.
    if ((a < 0 && b > 0) || (a > 0 && b < 0)) AddCorner(kept, Lerp(from, to, a / (a - b)));
  }
  return kept.count >= 3 ? kept : ClippedPolygon{};
}

}  // namespace

Vector3 Centroid(std::span<const Vector3> points) {
  Vector3 sum;
  for (const Vector3& point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

VisibilityFrustum::VisibilityFrustum(const SightLines& lines, std::span<const Vector3> corners,
                                     const Vector3& capNormal)
    : cornerCount_(corners.size()) {
  assert(corners.size() >= 3 && corners.size() <= kMaxCorners);
  planes_[0] = Plane::Through(corners[0], capNormal);
  BuildSidePlanes(lines, corners, std::span(planes_).subspan(1));
}

ClippedPolygon VisibilityFrustum::ClipPolygon(const VisibilityQuad& quad) const {
  ClippedPolygon polygon{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
  for (const Plane& side : Planes().subspan(1)) polygon = ClipToPlane(polygon.Corners(), side);
  return polygon;
}

ViewOccluder::ViewOccluder(const SightLines& lines, const VisibilityQuad& corners, const Vector3& normal) {
  const Vector3& away = lines.orthographic ? lines.viewDirection : corners[0];
  // The cap must face away from the eye: for a corner at (0, 0, -5), the normal (0, 0, 1) gives -5
  // and is flipped.
  planes_[0] = Plane::Through(corners[0], Dot(normal, away) >= 0 ? normal : -normal);
  BuildSidePlanes(lines, corners, std::span(planes_).subspan(1));
}

bool ViewOccluder::TestPoints(std::span<const Vector3> points) const {
  for (const Plane& plane : planes_) {
    for (const Vector3& point : points) {
      if (plane.SignedDistance(point) < 0) return false;
    }
  }
  return true;
}

}  // namespace Tresk
