#pragma once

#include "game/framework/progress/profile.h"
#include "game/interface/hud/widgets/objectives_panel.h"
#include "game/interface/hud/widgets/pause_slider.h"
#include "game/interface/menu/toggle_button_visual.h"

/// What the player sees while the game is paused for its menu: the drawer with restart and quit, the options'
/// switches, the objectives and the level's name.
class PauseMenu {
 public:
  explicit PauseMenu(Menu::CPage& page);
  ~PauseMenu();

  void Update(float step);
  void Draw(const HudVisibility& visibility, float step);
  /// Undoes the scaling of the objectives to the screen's shape.
  void RestoreDesignScale();

  PauseSlide SlideRequest() const { return slider_.Request(); }
  /// Whether the player is being asked about quitting.
  bool IsConfirmationOpen() const { return confirmationOpen_; }
  /// Whether a press there is meant for the menu.
  bool TakesPointer(const Tresk::Vector2& pointer) const;

 private:
  struct OptionSwitch {
    Menu::CItem* button = nullptr;
    OptionWord* option = nullptr;
    ToggleButtonVisual visual;
  };

  void BindSwitches();
  void CollectQuitAnswer();
  void Open();
  void Close();
  void HandleButtons();
  void Restart();
  void AskToQuit();

  Menu::CPage& page_;
  Menu::CItem& panel_;
  Menu::CItem& restartButton_;
  Menu::CItem& quitButton_;
  PauseSlider slider_;
  Menu::CItemText* regionText_ = nullptr;
  Menu::CItemText* levelText_ = nullptr;

  ItemAnimator optionsAnimator_;
  std::array<OptionSwitch, 3> switches_;
  ItemAnimator objectivesAnimator_;
  ObjectivesPanel objectives_;

  bool paused_ = false;
  bool confirmationOpen_ = false;
};
