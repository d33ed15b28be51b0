#include <utility>

#include "game/actors/heroes/common_states.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/actors/mechanisms/objects/mechanism_chest.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/actors/mechanisms/objects/mechanism_treasure.h"

namespace {

constexpr float kEmptyUseSeconds = 0.5f;
constexpr float kReadingSeconds = 0.25f;

}  // namespace

void CommonStates::UpdateUseMechanism(float) {
  const CRewardContainer* container = hero_.usedChest;
  if (!container) container = hero_.usedTreasure;
  const bool done = container ? container->IsOpen() : hero_.timeInState >= kEmptyUseSeconds;
  if (!done) return;
  hero_.usedChest = nullptr;
  hero_.usedTreasure = nullptr;
  hero_.ChangeState(PlayerState::Idle);
}

void CommonStates::ExitUseMechanism() {
  EndAction();
  hero_.Order().Clear();
}

void CommonStates::UpdateReadClue(float) {
  if (hero_.timeInState < kReadingSeconds) return;
  if (CMechanismClue* clue = std::exchange(hero_.readClue, nullptr)) clue->ShowText();
  hero_.ChangeState(PlayerState::Idle);
}

void CommonStates::PutDownCarriedStatue(bool settled) {
  CMechanismStatue& statue = *hero_.carriedStatue;
  if (!statue.IsCarried()) return;
  statue.AttachToSupport(settled);
  statue.UpdateVisibility();
}

void CommonStates::CarryTargetStatue() {
  hero_.targetStatue->PickUp(/*immediate=*/true);
  hero_.carriedStatue = std::exchange(hero_.targetStatue, nullptr);
  hero_.UpdateCarriedVariant();
}

void CommonStates::EnterPickStatue() {
  StartAction();
  hero_.targetStatue->PickUp(/*immediate=*/false);
}

void CommonStates::UpdatePickStatue(float) {
  if (hero_.targetStatue->IsCarried()) hero_.ChangeState(PlayerState::Idle);
}

// The statue changes hands on the way out of the state, since a platform may cut that short.
void CommonStates::ExitPickStatue() {
  CarryTargetStatue();
  EndAction();
}

void CommonStates::EnterPutOnStand() {
  StartAction();
  PutDownCarriedStatue(/*settled=*/false);
}

void CommonStates::UpdatePutOnStand(float) {
  if (hero_.carriedStatue->IsSettled()) hero_.ChangeState(PlayerState::Idle);
}

void CommonStates::ExitPutOnStand() {
  hero_.carriedStatue = nullptr;
  hero_.UpdateCarriedVariant();
  EndAction();
}

void CommonStates::UpdateSwapOnStand(float) {
  PutDownCarriedStatue(/*settled=*/true);
  CarryTargetStatue();
  hero_.ChangeState(PlayerState::Idle);
}
