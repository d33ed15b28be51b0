/*
 * Shows the treasure open at rest if the campaign's result has the bonus, and supplies the bonus
 * page as its reward.
 */
#include "game/actors/mechanisms/objects/mechanism_treasure.h"

#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/resources/asset_table.h"

void CMechanismTreasure::ApplyState() {
  // Outside Play mode it rests closed, whatever the campaign holds.
  ShowAtRest(Surroundings::LevelMode() == PlayMode::Play && Game::Campaign().result.BonusFound);
}

void CMechanismTreasure::ShowReward() const {
  Game::Manager().ShowReward(Asset::kBonusPage, GetPosition(), Asset::kEffectPage);
}
