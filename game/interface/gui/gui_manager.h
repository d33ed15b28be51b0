#pragma once

#include "engine/core/math/vector.h"
#include "game/framework/app/manager_base.h"
#include "game/framework/game.h"
#include "game/framework/resources/resource_manager.h"
#include "game/interface/gui/page_layer.h"

// TODO: the fonts, the page classes and the frame's update.
class CGuiManager : public CManagerBase {
 public:
  CGuiManager() : CManagerBase(UpdatePriority::Interface) {}

  void Load() override {
    CManagerBase::Load();
    Game::Resources().LoadUiGroup(UiGroup::Resident, LoadMode::AtOnce);
  }
  void Unload() override {
    CManagerBase::Unload();
    Game::Resources().UnloadAllUiSlots();
  }

  PageLayer& MainLayer() { return mainLayer_; }
  PageLayer& SecondLayer() { return secondLayer_; }

  /// From the tunables, before Load.
  Tresk::Vector2 resolutionRatio{1, 1};

 private:
  PageLayer mainLayer_;
  PageLayer secondLayer_;
};
