/*
 * Fills a fixed table of camera framings from tunables and hands them out by index; until
 * LoadCameraPresets has run, the deltas are zero.
 */
#include "game/actors/mechanisms/camera_presets.h"

#include <array>

#include "game/actors/mechanisms/mechanism_format.h"
#include "game/framework/data/tunables.h"

namespace {

std::array<CameraPresetDelta, MechanismFormat::kCameraPresetCount> presets;

}  // namespace

void LoadCameraPresets() {
  int number = 0;
  for (CameraPresetDelta& preset : presets) {
    // Tunables count from 1 and indices from 0, so index 0 holds Cam_Settings01.
    ++number;
    const auto delta = [number](const char* name) {
      return Tunable("Cam_Settings%02d_Delta_%s", number, name);
    };
    preset = {.offset = {delta("PosX"), 0, delta("PosZ")},
              .distance = delta("Dist"),
              .focal = delta("Focale") * Tresk::DegToRad};
  }
}

const CameraPresetDelta& GetCameraPreset(int index) { return presets[static_cast<size_t>(index)]; }
