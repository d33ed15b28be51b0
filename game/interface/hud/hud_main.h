#pragma once

#include <optional>

#include "game/interface/hud/widgets/action_hint.h"
#include "game/interface/hud/widgets/hero_indicators.h"
#include "game/interface/hud/widgets/hero_switch_widget.h"
#include "game/interface/hud/widgets/inventory_widget.h"
#include "game/interface/hud/widgets/keyring_widget.h"
#include "game/interface/hud/widgets/pause_menu.h"
#include "game/interface/hud/widgets/small_widgets.h"
#include "game/interface/menu/page.h"

struct HudWidgets {
  explicit HudWidgets(Menu::CPage& page);

  void Update(float step);
  void Draw(const HudVisibility& visibility, float step);

  ActionHint actionHint;
  HeroSwitchWidget heroSwitch;
  CameraButtons cameraButtons;
  PauseMenu pauseMenu;
  PointerArrows pointerArrows;
  HeroIndicators heroIndicators;
  InventoryWidget inventory;
  KeyringWidget keyring;
  HudHitRects hitRects;
  CollectibleCounter counter;
};

/// The page that is shown while a level is played. The rest of the game sees it through hud_input.h.
class CHUDMain : public Menu::CPage {
 public:
  explicit CHUDMain(const Menu::PageSetup& setup);
  ~CHUDMain() override;

  /// Null unless the HUD is shown.
  static HudWidgets* Widgets() { return instance_ && instance_->widgets_ ? &*instance_->widgets_ : nullptr; }

  void OnShow() override;
  void OnActive() override;
  void OnHide() override { widgets_.reset(); }

 private:
  void BuildWidgets();
  HudVisibility ChooseVisibility() const;

  /// Made as the page is shown, and kept while it is: a pad that comes or goes must not lose a question
  /// asked or a drag under way. The widgets follow the controls themselves.
  std::optional<HudWidgets> widgets_;

  static inline CHUDMain* instance_ = nullptr;
};
