#pragma once

#include <array>
#include <optional>

#include "engine/core/math/matrix.h"
#include "engine/core/math/shapes.h"

namespace Tresk {
class RenderView;
}

// Screen points run from (0, 0) at the view's top left to (1, 1) at its bottom right.

/// A camera, which looks along its -z axis. A render view converts to it: `ScreenToPlaneY(Game::View(), p,
/// 0)`.
struct ViewCamera {
  ViewCamera(const Tresk::Matrix44& projectionMatrix, const Tresk::Matrix34& transform)
      : projection(projectionMatrix), cameraToWorld(transform) {}
  ViewCamera(Tresk::RenderView& view);

  Tresk::Matrix44 projection;
  Tresk::Matrix34 cameraToWorld;
};

struct Ray {
  Tresk::Vector3 origin;
  /// Not necessarily of unit length.
  Tresk::Vector3 direction;
};

/// Fails for a point on the camera's plane, unless `raw`. A point behind the camera is not mirrored.
std::optional<Tresk::Vector2> ProjectWorldToScreen(const ViewCamera& camera, const Tresk::Vector3& point,
                                                   bool raw = false);

/// From the near plane into the view. Like those below, it fails when the projection is singular.
std::optional<Ray> ScreenRay(const ViewCamera& camera, const Tresk::Vector2& screen);

/// Where the line through a screen point meets a plane, even behind the camera. Fails when it runs along it.
std::optional<Tresk::Vector3> ScreenToPlaneY(const ViewCamera& camera, const Tresk::Vector2& screen, float y);
std::optional<Tresk::Vector3> ScreenToPlaneZ(const ViewCamera& camera, const Tresk::Vector2& screen, float z);

/// The world point under a screen point, `depth` in front of the camera along its view axis.
std::optional<Tresk::Vector3> UnprojectScreenPoint(const ViewCamera& camera, const Tresk::Vector2& screen,
                                                   float depth);

/// The part of a horizontal plane that is seen: top left, top right, bottom right, bottom left.
std::optional<std::array<Tresk::Vector3, 4>> ScreenCornersToPlaneY(const ViewCamera& camera, float y);

/// How far along the ray it enters the box, in units of `direction`. A ray that starts inside misses.
std::optional<float> RayIntersectAabb(const Tresk::Aabb& box, const Tresk::Vector3& origin,
                                      const Tresk::Vector3& direction);
