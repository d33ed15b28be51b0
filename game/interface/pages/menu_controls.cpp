/*
 * Offers two control schemes, saves the chosen one in the profile and continues the campaign once
 * its tick has faded in. `chosen_` splits OnActive into two phases: before it is set clicks are
 * read, afterwards only the tick's animation counts.
 */
#include "game/interface/pages/menu_controls.h"

#include "game/framework/flow/flow_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/gui_manager.h"

namespace {

constexpr std::string_view kTouchButton = "BUTTON_CONTROL_TACTIL";
constexpr std::string_view kPadButton = "BUTTON_CONTROL_PAD";
constexpr float kTickFadeTime = 0.5f;

}  // namespace

void CMenuControls::Choice::Bind(Menu::CItem& container, std::string_view buttonName) {
  button = &container.Require(buttonName);
  tick.Bind(&container.Require("PICTO_COMPLET"));
  // Both ticks start transparent; Choose fades in only that of the chosen button.
  tick.item->SetAlpha(0);
}

void CMenuControls::OnShow() {
  CMenuPage::OnShow();
  Menu::CItem& centre = Root().RequireChild("CONTAINER_CENTER");
  touch_.Bind(centre.Require("CONTAINER_TOUCH"), kTouchButton);
  pad_.Bind(centre.Require("CONTAINER_PAD"), kPadButton);
  SetButtonSounds(ButtonSound::kChange, {kPadButton, kTouchButton});
  Root().RequireChild("CONTAINER_TOP").Require("TEXT").SetTextId("CONTROLLER_CHOICE");
  HoldBackground();
  // Left set from an earlier visit, it would make the page close at once, without asking.
  chosen_ = false;
  UpdateActive();
  backButton_ = &BindBackButton(Root().RequireChild("CONTAINER_LEFT"));
}

void CMenuControls::OnActive() {
  if (chosen_) {
    // The tick updates below run in this phase too; they bring the fade to its end, and the page
    // closes only then.
    if (!touch_.tick.IsActive() && !pad_.tick.IsActive()) {
      Close();
      Game::Flow().ContinueCampaign();
    }
  } else if (WasClicked(touch_.button)) {
    Choose(touch_);
  } else if (WasClicked(pad_.button)) {
    Choose(pad_);
  } else if (WasClicked(backButton_)) {
    GoTo(PageName::kTitle);
  }
  touch_.tick.Update(FrameTime());
  pad_.tick.Update(FrameTime());
  UpdateActive();
}

void CMenuControls::Choose(Choice& choice) {
  CProfileManager& profile = Game::Profile();
  profile.options.controlsChosen = true;
  // The address tells the two choices apart, so `choice` must be one of the page's own members and
  // not a copy.
  profile.options.inputMode = &choice == &pad_ ? InputMode::Gamepad : InputMode::MouseAndKeyboard;
  profile.CommitOptions();
  choice.tick.FadeTo(1, kTickFadeTime);
  chosen_ = true;
}
