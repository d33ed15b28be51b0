#pragma once

#include <array>

#include "game/base/manager_base.h"
#include "game/framework/view/camera_view.h"

struct CameraSubjects;

enum class CameraPreset {
  Play,
  Zoom,  ///< Close on the hero, while he uses his ability.
  FreeLook,
  Spare,
  Top,
  Defeat,
};
inline constexpr size_t kCameraPresetCount = 6;

/// A preset's tunables. Angles are in radians.
struct CameraSettings {
  bool orthographic = false;
  /// From the focus, before the camera is turned; the position itself for a preset without a focus.
  Tresk::Vector3 offset;
  /// Vertical, on a 16:9 screen; half the box's height when orthographic.
  float fovWide = 0;
  /// On a 4:3 screen.
  float fovNarrow = 0;
  float yaw = 0;
  float pitch = 0;
};

/// Places the game's camera. Every preset follows its subject every frame; one of them is shown, or is being
/// blended to on the game clock.
class CCameraManager : public CManagerBase {
 public:
  /// As a blend time: the tuned one.
  static constexpr float kDefaultBlend = -1;

  CCameraManager() : CManagerBase(UpdatePriority::AfterLogic) {}

  void LoadTunables();
  void Load() override;
  void Update() override;

  /// Does nothing for the current preset. A blend time of 0 cuts, and so does a change of projection.
  void SetPreset(CameraPreset preset, float blendTime);
  /// Ends a running blend at its goal.
  void StopBlend();

  CameraPreset CurrentPreset() const { return preset_; }
  bool IsBlending() const { return blending_; }
  /// What is on screen.
  const CCameraView& CurrentView() const { return view_; }
  const CCameraView& PresetView(CameraPreset preset) const { return presets_[static_cast<size_t>(preset)]; }
  CameraSettings& Settings(CameraPreset preset) { return settings_[static_cast<size_t>(preset)]; }

 private:
  void RebuildPresets();
  CameraPose PoseOf(CameraPreset preset, const CameraSubjects& subjects);
  void AdvanceBlend(float seconds);

  std::array<CameraSettings, kCameraPresetCount> settings_;
  float defaultBlendTime_ = 0;

  CameraPreset preset_ = CameraPreset::Play;
  std::array<CCameraView, kCameraPresetCount> presets_;
  CCameraView view_;

  bool blending_ = false;
  CCameraView blendStart_;
  /// From 0 to 1, and its change per second.
  float blendProgress_ = 0;
  float blendRate_ = 0;
};
