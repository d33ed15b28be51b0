/*
 * Builds the matrix of a perspective or an orthographic projection from the parameters of a
 * camera. Changing a parameter costs little, since Init() and SetFovX() only store values and mark
 * the camera dirty. The next GetProjectionMatrix() picks one of the two builders, and later calls
 * return the stored matrix until `dirty` is set again.
 */
#include "engine/scene/camera.h"

#include <cmath>

namespace Tresk {
namespace {

constexpr float kDefaultBoxEdge = 100;

/// Keeps infinitely distant points just inside the clip volume when there is no far plane.
constexpr float kFarEpsilon = 1e-5f;

// The subtraction runs in double, so that a small `from` is not lost beside a large `to` before
// the result is rounded to float.
float InverseSpan(float from, float to) { return static_cast<float>(1.0 / (static_cast<double>(to) - from)); }

void BuildPerspective(Camera& camera) {
  const float n = camera.nearDist;
  const float f = camera.farDist;
  camera.top = n * std::tan(camera.fovY * 0.5f);
  camera.right = camera.aspect * camera.top;
  camera.bottom = -camera.top;
  camera.left = -camera.right;

  auto& m = camera.projection.m;
  m[0][0] = 2 * n * InverseSpan(camera.left, camera.right);
  m[1][1] = 2 * n * InverseSpan(camera.bottom, camera.top);
  m[3][2] = -1;
  if (f != 0) {
    m[2][2] = -(f + n) * InverseSpan(n, f);
    m[2][3] = -2 * f * n * InverseSpan(n, f);
  } else {
    // Without a far plane, the near plane still lands exactly on -w, while the depth of distant
    // points approaches (1 - kFarEpsilon) * w.
    m[2][2] = kFarEpsilon - 1;
    m[2][3] = static_cast<float>((double{kFarEpsilon} - 2) * n);
  }
}

void BuildOrthographic(Camera& camera) {
  const float n = camera.nearDist;
  const float f = camera.farDist;
  const float inverseWidth = InverseSpan(camera.left, camera.right);
  const float inverseHeight = InverseSpan(camera.bottom, camera.top);

  auto& m = camera.projection.m;
  m[0][0] = 2 * inverseWidth;
  m[0][3] = -(camera.right + camera.left) * inverseWidth;
  m[1][1] = 2 * inverseHeight;
  m[1][3] = -(camera.top + camera.bottom) * inverseHeight;
  m[3][3] = 1;
  if (f != 0) {
    m[2][2] = -2 * InverseSpan(n, f);
    m[2][3] = -(f + n) * InverseSpan(n, f);
  } else {
    // Depth is -1 at the near plane and then grows by kFarEpsilon for each further `n` of
    // distance. This needs a near distance other than 0.
    m[2][2] = static_cast<float>(-double{kFarEpsilon} / n);
    m[2][3] = -(1 + kFarEpsilon);
  }
}

}  // namespace

Camera& Camera::Init(float nearDistance, float farDistance, float verticalFov, float aspectRatio) {
  orthographic = false;
  nearDist = nearDistance;
  farDist = farDistance;
  aspect = aspectRatio;
  fovY = verticalFov;
  // A vertical 90 degrees with an aspect of 2 gives 2 * atan(1 * 2), about 127 degrees, not 180.
  fovX = 2 * std::atan(std::tan(verticalFov * 0.5f) * aspectRatio);
  right = top = kDefaultBoxEdge;
  left = bottom = -kDefaultBoxEdge;
  dirty = true;
  return *this;
}

void Camera::SetFovX(float horizontalFov) {
  if (horizontalFov == fovX) return;
  fovX = horizontalFov;
  fovY = 2 * std::atan(std::tan(horizontalFov * 0.5f) / aspect);
  dirty = true;
}

const Matrix44& Camera::GetProjectionMatrix() {
  if (!dirty) return projection;
  // The builders write only their own elements. Without the reset, a switch from perspective to
  // orthographic would keep the -1 in m[3][2].
  projection = {{{0}}};
  if (orthographic) {
    BuildOrthographic(*this);
  } else {
    BuildPerspective(*this);
  }
  dirty = false;
  return projection;
}

}  // namespace Tresk
