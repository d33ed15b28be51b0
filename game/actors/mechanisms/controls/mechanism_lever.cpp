/*
 * Runs a lever that stays Pulled at least as long as the chain it started. Activate enters Pulled
 * and raises pulled_ at once, and Update then keeps pulled_ in step with the level camera's chain
 * source.
 */
#include "game/actors/mechanisms/controls/mechanism_lever.h"

#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

using enum LeverState;

bool CMechanismLever::LoadExtra(CTaggedStream& stream) {
  forceMode_ = static_cast<ForceMode>(stream.ReadU8());
  return true;
}

void CMechanismLever::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(static_cast<uint8_t>(forceMode_));
}

void CMechanismLever::ApplyState() { SetAnimState(IsOn() ? Ready : Disabled); }

void CMechanismLever::Update() {
  switch (AnimState()) {
    case Disabled: StartTransitionIf(IsOn(), Enabling); break;
    case Enabling: AdvanceAfterClip(Ready); break;
    case Ready: StartTransitionIf(!IsOn(), Disabling); break;
    // The clip and the chain must both be over, so a short chain does not cut the clip and a long
    // one holds the lever down.
    case Pulled: AdvanceIf(HasClipFinished() && !IsHeldByCamera(), Ready); break;
    case Disabling: AdvanceAfterClip(Disabled); break;
    case None: break;
  }
  // Worked out after the switch, so the force ends with the chain even while the clip still plays.
  pulled_ = AnimState() == Pulled && IsHeldByCamera();
}

bool CMechanismLever::Activate(bool /*value*/) {
  if (AnimState() == Disabled || AnimState() == Disabling) Hint::Show(Hint::kLeverDisabled);
  if (AnimState() != Enabling && AnimState() != Ready) return false;
  StartTransition(Pulled);
  pulled_ = true;
  return true;
}

bool CMechanismLever::IsHeldByCamera() const { return Game::World().LevelCamera().ChainSource() == this; }
