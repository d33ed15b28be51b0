/*
 * Turns the use of a mechanism into a hero state. UseMechanism chooses by kind, stores the pointer
 * that the coming state will work on, and changes state; the state then does the rest. Statues
 * take a longer path, since the hero may pick one up, put one down or swap, and a stand and its
 * statue share a cell. What cannot be done shows a hint or leaves the state as it was.
 */
#include "game/actors/heroes/player.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/objects/mechanism_chest.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_stand.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/actors/mechanisms/objects/mechanism_treasure.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"

namespace {

/// The mechanism itself when it is of that kind, else the one that shares its cell, else null.
template <class Kind>
Kind* FindAt(CMechanism& mechanism) {
  if (Kind* itself = mechanism.As<Kind>()) return itself;
  // The cast relies on the search returning a mechanism of the kind asked for, or null.
  return static_cast<Kind*>(Game::World().Section().FindMechanismAtCell(mechanism.Cell, Kind::kKind));
}

}  // namespace

void CPlayer::UseMechanism(CMechanism& mechanism) {
  switch (mechanism.GetKind()) {
    case MechanismKind::Chest:
    case MechanismKind::Treasure:
      // Both pointers are written each time. The kind that does not match becomes null, which also
      // removes anything left from an earlier use.
      usedChest = mechanism.As<CMechanismChest>();
      usedTreasure = mechanism.As<CMechanismTreasure>();
      // The state is entered only if Open succeeds; otherwise there is nothing to wait for.
      ChangeState(static_cast<CRewardContainer&>(mechanism).Open() ? PlayerState::UseMechanism
                                                                   : PlayerState::Idle);
      break;
    case MechanismKind::Clue: ReadClue(*mechanism.As<CMechanismClue>()); break;
    case MechanismKind::Hideout:
      // HideoutEnter reads this pointer as soon as it is entered, so it is set first.
      hideout = mechanism.As<CMechanismHideout>();
      ChangeState(PlayerState::HideoutEnter);
      break;
    case MechanismKind::Stand:
    case MechanismKind::Statue: UseStatueOrStand(mechanism); break;
    case MechanismKind::SunTrigger:
      // An uncharged trigger changes no state here. The state number is shared between heroes, so
      // this expects Averan to be the one using it.
      if (mechanism.As<CMechanismSunTrigger>()->IsCharged()) ChangeState(PlayerState::AveranZoomIn);
      break;
    default:
      ChangeState(PlayerState::Idle);
      Game::World().LevelCamera().StartActivationChain(mechanism, true);
  }
}

void CPlayer::ReadClue(CMechanismClue& clue) {
  readClue = &clue;
  // The hero is tested because VekZoomIn has the same number as the first own state of Averan and
  // of Oru. A clue that is off or already read gets the plain ReadClue.
  const bool deciphers = heroIndex == Hero::kVek && clue.IsOn() && !clue.IsRead();
  ChangeState(deciphers ? PlayerState::VekZoomIn : PlayerState::ReadClue);
}

void CPlayer::UseStatueOrStand(CMechanism& mechanism) {
  const CMechanismStand* stand = FindAt<CMechanismStand>(mechanism);
  if (stand && !stand->IsOn()) return Hint::Show(Hint::kStandDisabled);

  targetStatue = FindAt<CMechanismStatue>(mechanism);
  // No statue in this cell, so the mechanism is a stand: a statue would have found itself.
  if (!targetStatue) {
    PutStatueOn(mechanism);
  } else if (!carriedStatue) {
    ChangeState(PlayerState::PickStatue);
  } else if (!TrySwapStatue()) {
    Hint::Show(Hint::kStatueExchangeRefused);
  }
}

// Does nothing with empty hands or with a mechanism that cannot hold a statue. A swap that is
// refused here shows no hint, unlike in UseStatueOrStand.
void CPlayer::UseStand(CMechanism& support) {
  if (!support.CanHoldStatue() || !carriedStatue) return;
  if (support.GetKind() == MechanismKind::Stand && !support.IsOn()) return Hint::Show(Hint::kStandDisabled);

  targetStatue = FindAt<CMechanismStatue>(support);
  if (targetStatue) {
    TrySwapStatue();
  } else {
    PutStatueOn(support);
  }
}

bool CPlayer::TrySwapStatue() {
  // Only a statue on a plate can be swapped, and only for one of another variant.
  if (targetStatue->Support() != StatueSupport::Plate) return false;
  if (targetStatue->GetVariant() == carriedStatue->GetVariant()) return false;
  // The carried statue takes over the cell now; SwapOnStand then puts it down there and picks up
  // the target.
  carriedStatue->Cell = targetStatue->Cell;
  ChangeState(PlayerState::SwapOnStand);
  return true;
}

// A plate takes any statue, a stand only that of its own variant.
void CPlayer::PutStatueOn(const CMechanism& support) {
  const auto wanted = static_cast<int>(support.Variant);
  // This also catches a hero with empty hands, so carriedStatue is not null below: UseStand has
  // checked it, and UseStatueOrStand comes here only with a stand.
  if (support.GetKind() == MechanismKind::Stand && (!carriedStatue || carriedStatue->GetVariant() != wanted))
    return Hint::Show(static_cast<int>(Hint::kWrongStatue + support.Variant));
  carriedStatue->Cell = support.Cell;
  ChangeState(PlayerState::PutOnStand);
}
