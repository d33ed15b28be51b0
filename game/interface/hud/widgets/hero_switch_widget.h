#pragma once

#include "game/base/input_mode.h"
#include "game/interface/hud/hud_common.h"

/// The icons of the two heroes who are not being played. A hero who is chosen gives their icon to the one
/// who was played before, so that the other icon stays as it is.
class HeroSwitchWidget {
 public:
  static constexpr size_t kIconCount = 2;

  explicit HeroSwitchWidget(Menu::CPage& page);

  void Update();
  void Draw(const HudVisibility& visibility, float step);

  int HeroOfIcon(size_t icon) const { return icons_[icon].hero; }
  /// In this frame; Hero::kNone for nobody.
  int ClickedHero() const { return clickedHero_; }

 private:
  struct Icon {
    void Bind(Menu::CItem& group, Menu::CItem& padButton);

    Menu::CItem* button = nullptr;
    Menu::CItem* bumper = nullptr;
    Hud::Portraits portraits{};
    int hero = Hero::kNone;
  };

  /// Shows the icons and buttons of the controls in use.
  void FollowControls();
  void ChooseHeroes();
  void UpdateClicked();
  void UpdateOrder();

  Menu::CItem& first_;
  Menu::CItem& secondForMouse_;
  Menu::CItem& secondForPad_;
  /// The controls that the icons were shown for.
  InputMode mode_ = InputMode::MouseAndKeyboard;
  std::array<Icon, kIconCount> icons_;
  int clickedHero_ = Hero::kNone;
  int currentHero_ = Hero::kNone;
  /// The first Draw takes the alphas at once.
  bool drawn_ = false;
};
