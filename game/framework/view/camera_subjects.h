#pragma once

#include "game/framework/view/camera_view.h"

/// What the camera presets look at this frame. Outside a level they look at the origin.
struct CameraSubjects {
  static CameraSubjects Gather();

  Tresk::Vector3 playFocus;
  /// What the level's camera adds to the play preset.
  float extraDistance = 0;
  float extraFov = 0;
  Tresk::Vector3 zoomFocus;
  Tresk::Vector3 freeLookFocus;
  CameraPose defeatPose;
};
