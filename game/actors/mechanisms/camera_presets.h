#pragma once

#include "engine/core/math/vector.h"

/// What is added to the play camera's own framing.
struct CameraPresetDelta {
  Tresk::Vector3 offset;
  float distance = 0;
  /// To the field of view, in radians.
  float focal = 0;
};

/// Reads the tunables of the framings that waypoint cameras choose from. The first is that of plain play.
void LoadCameraPresets();

/// `index` is below MechanismFormat::kCameraPresetCount.
const CameraPresetDelta& GetCameraPreset(int index);
