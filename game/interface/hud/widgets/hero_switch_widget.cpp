/*
 * Keeps two icons filled with heroes who are not current, and reports which of them was clicked.
 * Update first rebinds the icons if the input mode has changed, then reads clicks, then follows a
 * change of the current hero. Draw fades the icons by whether a switch is allowed and the hero is
 * available, and lets only the mouse click them.
 */
#include "game/interface/hud/widgets/hero_switch_widget.h"

#include <utility>

#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/menu/page.h"

using Menu::CItem;

// Leaves `hero` alone, so a change of controls keeps the same heroes on the icons.
void HeroSwitchWidget::Icon::Bind(CItem& group, CItem& padButton) {
  button = &group.Require("BUTTON_01");
  button->userValue = 0;
  bumper = &padButton;
  bumper->SetVisible(Game::Input().UsesGamepad());
  portraits = Hud::RequirePortraits(group);
}

HeroSwitchWidget::HeroSwitchWidget(Menu::CPage& page)
    : first_(Hud::Container(page, "CONTAINER_DOWN_LEFT").Require("ICON_PERSO_1")),
      secondForMouse_(Hud::Container(page, "CONTAINER_DOWN_LEFT").Require("ICON_PERSO_2")),
      secondForPad_(Hud::Container(page, "CONTAINER_DOWN_RIGHT").Require("ICON_PERSO_2_WIIU")),
      currentHero_(Hud::Players().CurrentHeroIndex()) {
  Hud::HideIfPresent(first_, "BUTTON_WIIU_ZL");
  Hud::HideIfPresent(secondForPad_, "BUTTON_WIIU_ZR");
  FollowControls();
  ChooseHeroes();
}

void HeroSwitchWidget::FollowControls() {
  mode_ = Game::Input().Mode;
  const bool pad = mode_ == InputMode::Gamepad;
  for (CItem* second : {&secondForMouse_, &secondForPad_}) {
    // True for the pad's group with a pad and for the mouse's group without one, so exactly one of
    // the two is in use.
    const bool used = (second == &secondForPad_) == pad;
    second->SetEnabled(used);
    second->SetVisible(used);
  }
  icons_[0].Bind(first_, first_.Require("BUTTON_PC_LB"));
  // The pad button comes from the pad's group in both modes, which gives Draw a bumper to fade
  // even when that group is hidden.
  icons_[1].Bind(pad ? secondForPad_ : secondForMouse_, secondForPad_.Require("BUTTON_PC_RB"));
  // The icon that has come in has faded with nothing: it takes its alpha at once.
  drawn_ = false;
}

void HeroSwitchWidget::ChooseHeroes() {
  size_t filled = 0;
  // Available heroes get icons first. If hero 0 of three is current and only hero 2 is available,
  // the first pass puts 2 on icon 0 and the second puts 1 on icon 1.
  for (const bool available : {true, false}) {
    for (int hero = 0; hero < Hero::kCount && filled < kIconCount; ++hero) {
      if (hero != currentHero_ && Game::Manager().IsHeroAvailable(hero) == available)
        icons_[filled++].hero = hero;
    }
  }
}

void HeroSwitchWidget::Update() {
  if (Game::Input().Mode != mode_) FollowControls();
  // Clicks are read before the order changes, so a click counts for the hero whom the icon showed
  // until now.
  UpdateClicked();
  UpdateOrder();
}

void HeroSwitchWidget::UpdateClicked() {
  clickedHero_ = Hero::kNone;
  for (const Icon& icon : icons_) {
    if (icon.button->Page().WasClicked(icon.button)) clickedHero_ = icon.hero;
  }
}

void HeroSwitchWidget::UpdateOrder() {
  const int current = Hud::Players().CurrentHeroIndex();
  // While nobody is selected, the hero who was is remembered: the next choice hands its icon to that one.
  if (current != currentHero_ && current != Hero::kNone) {
    const int previous = std::exchange(currentHero_, current);
    // There is no previous hero to swap in, so the icons are chosen afresh. `currentHero_` already
    // holds the new hero, who is therefore left out, and the loop below finds nothing to replace.
    if (previous == Hero::kNone) ChooseHeroes();
    for (Icon& icon : icons_) {
      // With hero 0 current and icons 1 and 2, choosing 2 gives icons 1 and 0.
      if (icon.hero == current) icon.hero = previous;
    }
  }
  for (const Icon& icon : icons_) {
    for (size_t hero = 0; hero < icon.portraits.size(); ++hero) {
      const bool shown = static_cast<int>(hero) == icon.hero;
      icon.portraits[hero]->SetVisible(shown);
      icon.portraits[hero]->SetEnabled(shown);
    }
  }
}

void HeroSwitchWidget::Draw(const HudVisibility& visibility, float step) {
  // The layout shows every icon: fading from there would show heroes who cannot be played at each start.
  if (!std::exchange(drawn_, true)) step = 0;
  const CGameManager& manager = Game::Manager();
  const bool maySwitch = manager.OrdersAllowed() || manager.DialogueAwaitsAction();
  for (const Icon& icon : icons_) {
    const bool available = maySwitch && manager.IsHeroAvailable(icon.hero);
    const float alpha = available ? visibility.alpha : 0;
    Hud::FadeTowards(*icon.bumper, alpha, step);
    Hud::FadeTowards(*icon.button, alpha, step);
    // The hidden portraits fade too, so that one brought in by a swap has the alpha of the one it
    // replaces.
    for (CItem* portrait : icon.portraits) Hud::FadeTowards(*portrait, alpha, step);
    icon.button->SetInputActive(visibility.takesInput && available && !Game::Input().UsesGamepad());
  }
}
