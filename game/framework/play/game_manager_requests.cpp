// What a level's actors ask of CGameManager.
#include <algorithm>
#include <string>

#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/projection.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/interface/presentation/reward_presentation.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/particle_pool.h"

namespace {

/// Where the pick-up effect plays in the scene over the UI.
constexpr float kPickupPlaneZ = -15;

CPlayerOrder* CurrentOrder() { return Game::World().Players().GetCurrentOrder(); }

void ClearCurrentOrder() {
  if (CPlayerOrder* order = CurrentOrder()) order->Clear();
}

void PlayPickupEffect(const std::optional<Tresk::Vector2>& screen) {
  if (!screen) return;
  if (const auto position = ScreenToPlaneZ(Game::Renderer().View(GameView::OverUi), *screen, kPickupPlaneZ))
    Game::World().Particles().PlayAt(EffectCategory::HudPickup, *position);
}

}  // namespace

// The heroes have struck their final poses by then, and only a new level or a checkpoint frees them.
bool CGameManager::IsOutcomeDecided() const {
  return state_ == InLevelState::Victory || state_ == InLevelState::Caught ||
         state_ == InLevelState::CaughtScene;
}

void CGameManager::ShowReward(int item, const Tresk::Vector3& position, int effectAsset) {
  if (PlayDisabled()) return;
  reward_->Start(item, position, effectAsset);
  if (IsOutcomeDecided()) {
    // It is too late for the show, but not for the reward.
    reward_->Stop();
    ComputeResult();
    return;
  }
  ChangeState(InLevelState::Reward);
  if (item == Asset::kBonusPage) {
    dialogue_->ShowArtworkUnlock(std::to_string(LevelNumber()));
  } else {
    dialogue_->Close();
  }
}

bool CGameManager::RequestMessage(InLevelState waitState, int dialogue, bool global) {
  if (PlayDisabled() || IsOutcomeDecided()) return false;
  messageId_ = dialogue;
  messageIsGlobal_ = global;
  ChangeState(waitState);
  return true;
}

void CGameManager::RequestHintDialogue(int dialogue, bool global) {
  if (!RequestMessage(InLevelState::HintWait, dialogue, global)) return;
  // A refused order keeps its red marker while the hint explains it.
  if (CPlayerOrder* order = CurrentOrder(); order && !order->Refused()) order->Clear();
}

void CGameManager::TriggerEventMessage(int dialogue) {
  if (RequestMessage(InLevelState::EventWait, dialogue, false)) ClearCurrentOrder();
}

void CGameManager::TriggerVictory() {
  if (PlayDisabled() || IsOutcomeDecided()) return;
  ChangeState(InLevelState::Victory);
  ClearCurrentOrder();
}

void CGameManager::CatchHero(const CaughtRecord& caught) {
  if (PlayDisabled() || LevelMode == PlayMode::Test || state_ == InLevelState::CaughtScene) return;
  caught_ = caught;
  ChangeState(InLevelState::Caught);
}

void CGameManager::OnObjectCollected(int key) {
  FoundKeys |= Bit(key);
  PlayPickupEffect(HudKeyringAnchor());
}

void CGameManager::OnCollectibleTaken() {
  LevelResult& result = Game::Campaign().result;
  result.CollectiblesTaken = std::min(result.CollectiblesTaken + 1, result.CollectiblesTotal);
  PlayPickupEffect(HudCollectibleAnchor());
}
