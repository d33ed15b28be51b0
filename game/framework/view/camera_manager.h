#pragma once

#include "game/framework/app/manager_base.h"

enum class CameraPreset { Play, Zoom, FreeLook, Spare, Top, Defeat };

// TODO: the presets, their blending, and handing the view to the render setup.
class CCameraManager : public CManagerBase {
 public:
  CCameraManager() : CManagerBase(UpdatePriority::AfterLogic) {}

  void LoadTunables() {}
  void SetPreset(CameraPreset, float /*blendTime*/) {}
};
