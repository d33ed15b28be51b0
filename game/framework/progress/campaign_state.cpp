/*
 * Sets the campaign's next level and looks up map regions by step in the level table.
 */
#include "game/framework/progress/campaign_state.h"

#include "game/framework/game.h"
#include "game/framework/resources/level_table.h"

void CampaignState::SelectLevel(int newWorld, int newLevel) {
  startMode = PlayMode::Play;
  world = newWorld;
  level = newLevel;
}

void CampaignState::RefreshStepRegion() { region = Game::Levels().GetRegionOfStep(step); }

bool CampaignState::RegionChangedAtStep() const {
  // Step 0 is ruled out first, as no step lies before it to compare with.
  if (step == 0 || !regionChangePending) return false;
  return Game::Levels().GetRegionOfStep(step) != Game::Levels().GetRegionOfStep(step - 1);
}
