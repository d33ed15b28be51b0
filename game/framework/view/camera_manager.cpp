/*
 * Rebuilds a view for every preset each frame from the settings and the subjects of that frame,
 * then shows one of them or a blend towards it. A blend starts from a frozen copy of the shown
 * view, while its goal is read anew each frame and may move. Load already builds views, so
 * LoadTunables has to run before it.
 */
#include "game/framework/view/camera_manager.h"

#include <algorithm>

#include "game/framework/data/tunables.h"
#include "game/framework/game.h"
#include "game/framework/view/camera_subjects.h"
#include "game/framework/view/game_renderer.h"

using Tresk::DegToRad;
using Tresk::Vector3;

namespace {

constexpr CameraSettings kTopView{
    .orthographic = true, .offset = {0, 50, 0}, .fovWide = 1, .pitch = -Tresk::HalfPi};

CameraSettings ReadSettings(const char* name) {
  return {.offset = TunableVector("Cam_%s_Pos", name),
          .fovWide = Tunable("Cam_%s_FoV_16_9", name) * DegToRad,
          .fovNarrow = Tunable("Cam_%s_FoV_4_3", name) * DegToRad,
          .yaw = Tunable("Cam_%s_Angle_H", name) * DegToRad,
          .pitch = Tunable("Cam_%s_Angle_V", name) * DegToRad};
}

CameraPose UnfocusedPose(const CameraSettings& settings) {
  // At 16:10 the factor is 0.6, which mixes 40% of the narrow angle with 60% of the wide one. An
  // orthographic preset always takes fovWide, because its fovNarrow may be left at 0.
  const float wide = settings.orthographic ? 1 : WideScreenFactor(GameRenderer::ScreenAspect());
  return {settings.offset, (1 - wide) * settings.fovNarrow + wide * settings.fovWide, settings.pitch,
          settings.yaw};
}

// The pose comes in with its offset as the position. Turning the offset with the camera keeps the
// focus at the same place in the picture: with no pitch, (0, 0, 10) at a yaw of 90 degrees becomes
// (10, 0, 0) from the focus.
CameraPose Orbit(CameraPose pose, const Vector3& focus) {
  pose.position = focus + TransformDirection(CameraRotation(pose.pitch, pose.yaw), pose.position);
  return pose;
}

}  // namespace

void CCameraManager::LoadTunables() {
  // FreeLook and Spare keep these play settings. Defeat uses only their perspective flag, as its
  // pose comes from the subjects.
  settings_.fill(ReadSettings("IngamePlay"));
  Settings(CameraPreset::Zoom) = ReadSettings("IngameZoom");
  Settings(CameraPreset::Top) = kTopView;
  defaultBlendTime_ = Tunable("Cam_Interp_Duration");
}

void CCameraManager::Load() {
  CManagerBase::Load();
  RebuildPresets();
  view_ = PresetView(preset_);
}

void CCameraManager::Update() {
  RebuildPresets();
  AdvanceBlend(Game::FrameTime());
  Game::Renderer().SetCamera(view_.transform, GameView::Game);
  Game::Renderer().GetProjection(GameView::Game, view_.projection);
}

void CCameraManager::SetPreset(CameraPreset preset, float blendTime) {
  if (preset == preset_) return;
  // Set before any StopBlend below, which cuts to whatever preset_ names.
  preset_ = preset;
  if (blendTime < 0) blendTime = defaultBlendTime_;
  // Lerp cannot mix the two projections, since sizeOrFov is an angle in one and a length in the
  // other.
  if (blendTime <= 0 || view_.IsOrthographic() != PresetView(preset).IsOrthographic()) return StopBlend();

  blending_ = true;
  // Starting from what is shown, even halfway through another blend, avoids a jump.
  blendStart_ = view_;
  blendProgress_ = 0;
  blendRate_ = 1 / blendTime;
}

void CCameraManager::StopBlend() {
  blending_ = false;
  view_ = PresetView(preset_);
}

void CCameraManager::AdvanceBlend(float seconds) {
  if (blending_) blendProgress_ += blendRate_ * seconds;
  // Without a blend this still runs every frame, and copies the rebuilt preset so that the view
  // follows its subject.
  if (!blending_ || blendProgress_ >= 1) return StopBlend();
  // Eases in and out: a blend of 0.5 s has a rate of 2, so after 0.125 s progress is 0.25 and the
  // eased value about 0.15.
  const float eased = (1 - Tresk::CosF(blendProgress_ * Tresk::Pi)) / 2;
  view_ = CCameraView::Lerp(blendStart_, PresetView(preset_), eased);
}

void CCameraManager::RebuildPresets() {
  const CameraSubjects subjects = CameraSubjects::Gather();
  for (size_t i = 0; i < kCameraPresetCount; ++i) {
    const CameraPose pose = PoseOf(static_cast<CameraPreset>(i), subjects);
    presets_[i] =
        settings_[i].orthographic ? CCameraView::BuildOrtho(pose) : CCameraView::BuildPerspective(pose);
  }
}

CameraPose CCameraManager::PoseOf(CameraPreset preset, const CameraSubjects& subjects) {
  CameraPose pose = UnfocusedPose(Settings(preset));
  switch (preset) {
    case CameraPreset::Play:
      // Added before Orbit turns the offset, so the extra distance runs along the camera's own z
      // axis.
      pose.position.z += subjects.extraDistance;
      // The lower bound is one degree, the upper one half a turn.
      pose.sizeOrFov = std::clamp(pose.sizeOrFov + subjects.extraFov, DegToRad, Tresk::Pi);
      return Orbit(pose, subjects.playFocus);
    case CameraPreset::Zoom: return Orbit(pose, subjects.zoomFocus);
    case CameraPreset::FreeLook: return Orbit(pose, subjects.freeLookFocus);
    case CameraPreset::Defeat: return subjects.defeatPose;
    case CameraPreset::Spare:
    case CameraPreset::Top: break;
  }
  return pose;
}
