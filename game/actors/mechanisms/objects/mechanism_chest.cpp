/*
 * Stores which bonus key the chest holds and shows that key at the chest's position as its reward.
 */
#include "game/actors/mechanisms/objects/mechanism_chest.h"

#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/asset_table.h"

bool CMechanismChest::LoadExtra(CTaggedStream& stream) {
  rewardItem_ = stream.ReadU8();
  // Fails the load for an index past the last key, so ShowReward can add it to kFirstBonusKey.
  return rewardItem_ < Asset::kBonusKeyCount;
}

void CMechanismChest::SaveExtra(CTaggedStream& stream) const { stream.WriteU8(rewardItem_); }

void CMechanismChest::ShowReward() const {
  Game::Manager().ShowReward(Asset::kFirstBonusKey + rewardItem_, GetPosition(), Asset::kNone);
}
