#pragma once

#include <array>

#include "game/interface/menu/kinetic_scroller.h"
#include "game/interface/menu/menu_page.h"
#include "game/interface/pages/background_layouts.h"
#include "game/interface/pages/menu_scene_3d.h"

/// The credits roll, over a landscape through which the heroes walk. It rolls by itself unless the player
/// drags it, and the page leaves at its end.
class CMenuCredits : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;
  void Update() override;
  void OnHide() override;

 private:
  void BuildRoll();
  void FitTextsToScreen();
  void StartScene();
  /// True at the end of the roll.
  bool AutoScroll(float step);
  void LayOutLines();
  void Leave();

  Menu::CItem* backButton_ = nullptr;
  Menu::CItem* roll_ = nullptr;
  /// Reused, top to bottom, for whichever lines are on the screen.
  std::array<Menu::CItem*, 16> slots_{};
  /// For each line of the roll, its row of the credits bank or kNoIndex.
  Tresk::Array<int> lineMap_;
  KineticScroller scroller_;
  float idleTime_ = 0;

  MenuScene3D scene_;
  BackgroundLayouts landscape_;
  Menu::CItem* sun_ = nullptr;
};
