/*
 * Converts points between world and screen through a camera's projection matrix and its transform
 * to the world. ScreenRay is the base of most of the way back: ScreenToPlane cuts its ray with a
 * plane, the Y and Z versions choose the axis, and ScreenCornersToPlaneY runs the Y version for
 * four corners. UnprojectScreenPoint inverts the projection itself, and RayIntersectAabb needs no
 * camera. Nothing is kept between calls.
 */
#include "game/framework/view/projection.h"

#include <algorithm>

#include "engine/graphics/pipeline/render_view.h"

using Tresk::AbsF;
using Tresk::Vector2;
using Tresk::Vector3;
using Tresk::Vector4;

namespace {

constexpr float kMinClipW = 1e-6f;
constexpr float kTolerance = 0.001f;
constexpr size_t kAxisY = 1;
constexpr size_t kAxisZ = 2;

// Screen y grows downwards but clip y grows upwards, so y is flipped: (0.25, 0.25) becomes (-0.5,
// 0.5).
Vector2 ToNdc(const Vector2& screen) { return {2 * screen.x - 1, 1 - 2 * screen.y}; }

// The last row yields the clip w. With (0, 0, 0, 1) it is 1 at any depth, so nothing shrinks with
// distance.
bool IsOrthographic(const Tresk::Matrix44& projection) {
  const Vector4 row = projection.Row(3);
  return std::max({AbsF(row.x), AbsF(row.y), AbsF(row.z), AbsF(row.w - 1)}) <= kTolerance;
}

std::optional<Vector3> ScreenToPlane(const ViewCamera& camera, const Vector2& screen, size_t axis,
                                     float value) {
  const std::optional<Ray> ray = ScreenRay(camera, screen);
  if (!ray || AbsF(ray->direction[axis]) <= kTolerance) return std::nullopt;
  // From 10 on this axis with a direction of -2, the plane at 0 is (0 - 10) / -2 = 5 directions
  // away.
  Vector3 point = ray->origin + ray->direction * ((value - ray->origin[axis]) / ray->direction[axis]);
  // Rounding could leave the point slightly off the plane.
  point[axis] = value;
  return point;
}

}  // namespace

ViewCamera::ViewCamera(Tresk::RenderView& view)
    : ViewCamera(view.GetCamera().GetProjectionMatrix(), view.GetViewMatrix()) {}

std::optional<Vector2> ProjectWorldToScreen(const ViewCamera& camera, const Vector3& point, bool raw) {
  const Vector3 inView = TransformPoint(RigidInverse(camera.cameraToWorld), point);
  const Vector4 clip = camera.projection * Vector4{inView.x, inView.y, inView.z, 1};
  if (!raw && AbsF(clip.w) <= kMinClipW) return std::nullopt;
  // The absolute value keeps a point behind the camera on its own side: x = 1 with w = -2 gives
  // 0.75, where the signed w would give 0.25. In raw mode the lower bound prevents a division by
  // 0.
  const float scale = 1 / std::max(AbsF(clip.w), kMinClipW);
  return Vector2{clip.x * scale * 0.5f + 0.5f, -clip.y * scale * 0.5f + 0.5f};
}

std::optional<Ray> ScreenRay(const ViewCamera& camera, const Vector2& screen) {
  const std::optional<Tresk::Matrix44> inverse = Inverse(camera.projection);
  if (!inverse) return std::nullopt;
  const Vector2 ndc = ToNdc(screen);
  const Vector4 onNearPlane = *inverse * Vector4{ndc.x, ndc.y, -1, 1};
  const Vector3 origin = TransformPoint(camera.cameraToWorld, onNearPlane.Xyz() / onNearPlane.w);
  if (IsOrthographic(camera.projection)) return Ray{origin, -camera.cameraToWorld.Column(kAxisZ)};
  return Ray{origin, origin - camera.cameraToWorld.Translation()};
}

std::optional<Vector3> ScreenToPlaneY(const ViewCamera& camera, const Vector2& screen, float y) {
  return ScreenToPlane(camera, screen, kAxisY, y);
}

std::optional<Vector3> ScreenToPlaneZ(const ViewCamera& camera, const Vector2& screen, float z) {
  return ScreenToPlane(camera, screen, kAxisZ, z);
}

std::optional<Vector3> UnprojectScreenPoint(const ViewCamera& camera, const Vector2& screen, float depth) {
  const std::optional<Tresk::Matrix44> inverse = Inverse(camera.projection);
  if (!inverse) return std::nullopt;
  // A point on the view axis supplies the clip z and w of this depth. Multiplying by that w undoes
  // the perspective division in advance, so no division follows the inverse.
  const Vector4 onAxis = camera.projection * Vector4{0, 0, -depth, 1};
  const Vector2 ndc = ToNdc(screen);
  const Vector4 inView = *inverse * Vector4{ndc.x * onAxis.w, ndc.y * onAxis.w, onAxis.z, onAxis.w};
  return TransformPoint(camera.cameraToWorld, inView.Xyz());
}

std::optional<std::array<Vector3, 4>> ScreenCornersToPlaneY(const ViewCamera& camera, float y) {
  constexpr Vector2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (camera.cameraToWorld.Translation().y == y) return std::nullopt;
  std::array<Vector3, 4> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const std::optional<Vector3> point = ScreenToPlaneY(camera, kCorners[i], y);
    if (!point) return std::nullopt;
    points[i] = *point;
  }
  return points;
}

std::optional<float> RayIntersectAabb(const Tresk::Aabb& box, const Vector3& origin,
                                      const Vector3& direction) {
  const Vector3 min = box.MinCorner();
  const Vector3 max = box.MaxCorner();
  std::optional<float> nearest;
  for (size_t axis = 0; axis < 3; ++axis) {
    // Only a face that the ray approaches from outside counts, so a ray from inside finds none.
    const bool towardsMin = origin[axis] <= min[axis] && direction[axis] > 0;
    const bool towardsMax = origin[axis] >= max[axis] && direction[axis] < 0;
    if (!towardsMin && !towardsMax) continue;

    // The direction is not 0 on this axis here. From -2 with a direction of 4, a face at 0 gives t
    // = 0.5.
    const float t = ((towardsMin ? min : max)[axis] - origin[axis]) / direction[axis];
    const Vector3 hit = origin + direction * t;
    const auto within = [&](size_t other) { return hit[other] >= min[other] && hit[other] <= max[other]; };
    // Only the other two axes are tested, because rounding could put the hit just off the face on
    // its own axis.
    if (within((axis + 1) % 3) && within((axis + 2) % 3) && (!nearest || t < *nearest)) nearest = t;
  }
  return nearest;
}
