#pragma once

#include "engine/core/math/matrix.h"
#include "engine/scene/camera.h"

/// Where a camera stands and how much it takes in. Angles are in radians; a negative pitch looks down.
struct CameraPose {
  Tresk::Vector3 position;
  /// The vertical field of view, or half the height of an orthographic camera's box.
  float sizeOrFov = 0;
  float pitch = 0;
  float yaw = 0;
};

/// A pose with the transform and the projection that follow from it. The camera looks along its -z axis.
struct CCameraView {
  static CCameraView BuildOrtho(const CameraPose& pose);
  static CCameraView BuildPerspective(const CameraPose& pose);
  /// Of the kind of `from`. `t` is clamped to 0..1.
  static CCameraView Lerp(const CCameraView& from, const CCameraView& to, float t);

  bool IsOrthographic() const { return projection.orthographic; }
  /// The direction on the ground of a push that is `x` to the right and `y` up the screen.
  Tresk::Vector3 GroundDirection(const Tresk::Vector2& push) const;

  CameraPose pose;
  /// From camera space to the world.
  Tresk::Matrix34 transform;
  Tresk::Camera projection;
};

/// Turns by `pitch` about x, then by `yaw` about y.
Tresk::Matrix34 CameraRotation(float pitch, float yaw);

/// 0 for a screen of 4:3 or narrower, 1 for one of 16:9 or wider.
constexpr float WideScreenFactor(float aspect) {
  return Tresk::Saturate((aspect - 1.3333334f) / 0.44444442f);
}
