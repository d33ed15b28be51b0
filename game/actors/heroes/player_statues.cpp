// CPlayer's statues: handed to another hero, taken from a support, swapped or put down.
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/actors/mechanisms/objects/mechanism_stand.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/framework/game.h"
#include "game/interface/hud/hud_input.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"

namespace {

/// The mechanism itself when it is of that kind, else the one that shares its cell_, else null.
template <class Kind>
Kind* FindAt(CMechanism& mechanism) {
  if (Kind* itself = mechanism.As<Kind>()) return itself;
  return static_cast<Kind*>(Game::World().Section().FindMechanismAtCell(mechanism.Cell, Kind::kKind));
}

}  // namespace

void CPlayer::ExchangeStatues() {
  CPlayer* other = Game::World().Players().GetHero(order_.TargetHero());
  if (!other || other == this) return FinishOrder();

  // Turning would tear a hero out of a hideout_, or off a platform_.
  const bool otherFaces = other->orderFlags_.busy || other->TurnToFace(position_);
  if (!TurnToFace(other->position_) || !otherFaces) return;

  CMechanismStatue* const given = carriedStatue_;
  Carry(other->carriedStatue_);
  other->Carry(given);
  PulseHudBubble(other->heroIndex_);
  ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::UseStatueOrStand(CMechanism& mechanism) {
  const CMechanismStand* stand = FindAt<CMechanismStand>(mechanism);
  if (stand && !stand->IsOn()) return Hint::Show(Hint::kStandDisabled);

  targetStatue_ = FindAt<CMechanismStatue>(mechanism);
  if (!targetStatue_) {
    PutStatueOn(mechanism);
  } else if (!carriedStatue_) {
    ChangeState(PlayerState::PickStatue);
  } else if (!TrySwapStatue()) {
    Hint::Show(Hint::kStatueExchangeRefused);
  }
}

void CPlayer::UseStand(CMechanism& support) {
  if (!support.CanHoldStatue() || !carriedStatue_) return;
  if (support.GetKind() == MechanismKind::Stand && !support.IsOn()) return Hint::Show(Hint::kStandDisabled);

  targetStatue_ = FindAt<CMechanismStatue>(support);
  if (targetStatue_) {
    TrySwapStatue();
  } else {
    PutStatueOn(support);
  }
}

bool CPlayer::TrySwapStatue() {
  if (targetStatue_->Support() != StatueSupport::Plate) return false;
  if (targetStatue_->GetVariant() == carriedStatue_->GetVariant()) return false;
  carriedStatue_->Cell = targetStatue_->Cell;
  ChangeState(PlayerState::SwapOnStand);
  return true;
}

// A plate takes any statue, a stand only that of its own variant.
void CPlayer::PutStatueOn(const CMechanism& support) {
  const auto wanted = static_cast<int>(support.Variant);
  if (support.GetKind() == MechanismKind::Stand &&
      (!carriedStatue_ || carriedStatue_->GetVariant() != wanted))
    return Hint::Show(static_cast<int>(Hint::kWrongStatue + support.Variant));
  carriedStatue_->Cell = support.Cell;
  ChangeState(PlayerState::PutOnStand);
}
