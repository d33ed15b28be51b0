#pragma once

#include "engine/core/math/matrix.h"

namespace Tresk {

/// The parameters of a projection and the matrix made from them. Whoever writes a parameter sets `dirty`.
struct Camera {
  /// Makes this a perspective projection. `verticalFov` is in radians, `aspectRatio` is width / height.
  Camera& Init(float nearDistance, float farDistance, float verticalFov, float aspectRatio);

  /// Sets the horizontal field of view, in radians, and derives the vertical one from it.
  void SetFovX(float horizontalFov);

  /// Maps column vectors of a view space that looks down -z to a clip depth of -w (near) to +w (far).
  /// Rebuilding a perspective projection rewrites the box with the edges of the near plane.
  const Matrix44& GetProjectionMatrix();

  bool orthographic = false;  ///< Projects the box instead of the fields of view.
  float nearDist = 0;
  float farDist = 0;  ///< 0 means no far plane.
  float right = 0;
  float left = 0;
  float bottom = 0;
  float top = 0;
  float fovY = 0;
  float fovX = 0;
  float aspect = 1;
  bool dirty = true;
  Matrix44 projection{};
};

}  // namespace Tresk
