/*
 * Makes a clue that opens with On and, when used, answers with a dialogue chosen by its state and
 * the current hero. Models listed as signs are not usable: they cannot be activated and show no
 * text. A first reading goes through an activation chain, and read_ keeps it from counting twice.
 */
#include "game/actors/mechanisms/controls/mechanism_clue.h"

#include "game/actors/heroes/hero_types.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/mechanism_assets.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"

namespace {

constexpr float kUsePointShift = 0.5f;
constexpr uint32_t kLastRotationStep = 7;

}  // namespace

bool CMechanismClue::LoadExtra(CTaggedStream& stream) {
  // The fields must be read in the order in which SaveExtra writes them.
  symbol_ = stream.ReadU8();
  enigma_ = stream.ReadU8() != 0;
  textId_ = stream.ReadI32();
  return true;
}

void CMechanismClue::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(symbol_);
  stream.WriteU8(enigma_);
  stream.WriteI32(textId_);
}

void CMechanismClue::CreateVisuals() {
  CMechanism::CreateVisuals();
  ShowFrame(0, "#symbol", symbol_ + 1);
}

bool CMechanismClue::IsUsable() const {
  return !MechanismAsset::IsOneOf(GetFirstResourceId(), MechanismAsset::kSigns);
}

void CMechanismClue::ApplyState() {
  // A sign stays in OpenState::None, where Update does nothing.
  if (IsUsable()) COpeningMechanism::ApplyState();
}

bool CMechanismClue::Activate(bool /*value*/) {
  if (!IsUsable() || read_) return false;
  state.Activated = read_ = true;
  return true;
}

bool CMechanismClue::ShowText() {
  if (!Surroundings::IsInPlay()) return false;
  if (!IsUsable()) return true;

  if (!IsOn()) {
    Hint::Show(Hint::kClueClosed);
  } else if (!enigma_) {
    // Symbol 3 asks for dialogue 26; symbol 0 shows none.
    if (symbol_ != 0) Hint::Show(Hint::kClueSymbol + symbol_);
  } else if (Surroundings::CurrentHeroIndex() != Hero::kVek) {
    Hint::Show(Hint::kClueNeedsDeciphering);
  } else {
    // If the chain is refused, the text is held back and false is returned. Later readings skip
    // the chain, as Activate would reject them.
    if (!read_ && !TryStartChain(true)) return false;
    Game::Manager().RequestHintDialogue(textId_, false);
  }
  return true;
}

Tresk::Vector3 CMechanismClue::GetUsePoint() const {
  // Only the first and last rotation steps shift the point, by 0.5 in opposite directions.
  return PointInFront(RotationStep == 0                   ? kUsePointShift
                      : RotationStep == kLastRotationStep ? -kUsePointShift
                                                          : 0);
}

void CMechanismClue::SaveCheckpoint() {
  CMechanism::SaveCheckpoint();
  savedRead_ = read_;
}

void CMechanismClue::RestoreCheckpoint() {
  CMechanism::RestoreCheckpoint();
  // Restored with the base state, so a reading made since the checkpoint can start its chain
  // again.
  read_ = savedRead_;
}
