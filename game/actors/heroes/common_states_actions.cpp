/*
 * Runs the hero states that work on mechanisms: opening containers, reading clues, and lifting,
 * placing or swapping statues. The pointers they act on (usedChest_, usedTreasure_, readClue_,
 * targetStatue_, carriedStatue_) are set on the hero before the state is entered. Each Update
 * waits for a time or for the mechanism to finish and then goes to Idle, while the Exit functions
 * hand over the statue and end the action.
 */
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

// The chest is looked at first, then the treasure. With neither, the state simply lasts
// kEmptyUseSeconds.
void CommonStates::UpdateUseMechanism(float) {
  const CRewardContainer* container = hero_.usedChest_;
  if (!container) container = hero_.usedTreasure_;
  const bool done = container ? container->IsOpen() : hero_.TimeInState() >= kEmptyUseSeconds;
  if (!done) return;
  hero_.usedChest_ = nullptr;
  hero_.usedTreasure_ = nullptr;
  hero_.ChangeState(PlayerState::Idle);
}

void CommonStates::ExitUseMechanism() {
  EndAction();
  // Drops an order that came in while the container was opening, so it is not carried out
  // afterwards.
  hero_.MutableOrder().Clear();
}

void CommonStates::UpdateReadClue(float) {
  if (hero_.TimeInState() < kReadingSeconds) return;
  // The exchange empties readClue_ before the text is shown, so one visit to the state shows it
  // once.
  if (CMechanismClue* clue = std::exchange(hero_.readClue_, nullptr)) clue->ShowText();
  hero_.ChangeState(PlayerState::Idle);
}

// Needs a non-null carriedStatue_, whose Cell has already been set to the support's. A statue that
// is no longer carried is left alone.
void CommonStates::PutDownCarriedStatue(bool settled) {
  CMechanismStatue& statue = *hero_.carriedStatue_;
  if (!statue.IsCarried()) return;
  statue.AttachToSupport(settled);
  statue.UpdateVisibility();
  statue.UpdateRootAfterStartup();
}

void CommonStates::CarryTargetStatue() {
  hero_.targetStatue_->PickUp(/*immediate=*/true);
  // The exchange clears targetStatue_, so the statue is never both the target and the one in hand.
  hero_.Carry(std::exchange(hero_.targetStatue_, nullptr));
}

void CommonStates::EnterPickStatue() {
  StartAction();
  hero_.targetStatue_->PickUp(/*immediate=*/false);
}

void CommonStates::UpdatePickStatue(float) {
  if (hero_.targetStatue_->IsCarried()) hero_.ChangeState(PlayerState::Idle);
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
  if (hero_.carriedStatue_->IsSettled()) hero_.ChangeState(PlayerState::Idle);
}

void CommonStates::ExitPutOnStand() {
  hero_.Carry(nullptr);
  EndAction();
}

void CommonStates::UpdateSwapOnStand(float) {
  // The old statue goes down first, because CarryTargetStatue then gives the hero the other one to
  // carry.
  PutDownCarriedStatue(/*settled=*/true);
  CarryTargetStatue();
  hero_.ChangeState(PlayerState::Idle);
}
