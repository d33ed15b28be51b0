/*
 * Shows one of two closing texts, picked by the campaign step, and waits for a click on its single
 * button, which requests the loading state with the credits page.
 */
#include "game/interface/hud/hud_ending.h"

#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/gui/button_sounds.h"

void CHUDEnding::OnShow() {
  CMenuPage::OnShow();
  Menu::CItem& centre = Root().Require("CONTAINER_CENTER");
  nextButton_ = &centre.Require("BUTTON_NEXT");
  SetButtonSounds(ButtonSound::kChange, {"BUTTON_NEXT"});
  centre.Require("TEXT").SetTextId(Game::Campaign().step == kLastCampaignStep ? "GAME_END" : "LEVEL20_END");
  BindPointer(nextButton_, nextButton_);
}

void CHUDEnding::OnActive() {
  if (WasClicked(nextButton_)) {
    // Set before the request, so the flag is already there when the state changes.
    Game::Campaign().creditsAfterEnding = true;
    Game::Flow().RequestState(FlowState::MenuLoading, PageName::kCredits);
  }
  UpdateActive();
}
