/*
 * Runs a lock whose enabling and disabling clips follow IsOn in Update, while only a successful
 * Activate leads into Unlocking. Update then moves on to Unlocked and stays there, whatever IsOn
 * becomes. keyNumber_ comes from the stream and decides the frames shown, the key asked for and
 * the hint for a missing key.
 */
#include "game/actors/mechanisms/controls/mechanism_keyhole.h"

#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"

using enum KeyholeState;

namespace {

constexpr float kUsePointShift = 0.2f;

}  // namespace

bool CMechanismKeyhole::LoadExtra(CTaggedStream& stream) {
  keyNumber_ = stream.ReadU8();
  return true;
}

void CMechanismKeyhole::SaveExtra(CTaggedStream& stream) const { stream.WriteU8(keyNumber_); }

void CMechanismKeyhole::CreateVisuals() {
  CMechanism::CreateVisuals();
  // Frames are offset by one: key 0 shows frame 1 and key 2 shows frame 3.
  ShowFrame(0, "#trous", keyNumber_ + 1);
  ShowFrame(1, "#clef", keyNumber_ + 1);
}

void CMechanismKeyhole::ApplyState() { SetAnimState(!IsOn() ? Disabled : IsActivated() ? Unlocked : Ready); }

void CMechanismKeyhole::Update() {
  switch (AnimState()) {
    case Ready: return StartTransitionIf(!IsOn(), Disabling);
    case Disabling: return AdvanceAfterClip(Disabled);
    case Disabled: return StartTransitionIf(IsOn(), Enabling);
    case Enabling: return AdvanceAfterClip(Ready);
    case Unlocking: return AdvanceAfterClip(Unlocked);
    case Unlocked:
    case None: return;
  }
}

bool CMechanismKeyhole::Activate(bool value) {
  if (!value) return false;
  if (AnimState() == Unlocking || AnimState() == Unlocked) {
    // Enabling is accepted below as well as Ready, so the key works before that clip ends.
    Hint::Show(Hint::kKeyholeAlreadyOpen);
  } else if (AnimState() != Ready && AnimState() != Enabling) {
    Hint::Show(Hint::kKeyholeDisabled);
  } else if (!Surroundings::HasKey(keyNumber_)) {
    Hint::Show(Hint::kMissingKey + keyNumber_);
  } else {
    state.Activated = true;
    StartTransition(Unlocking);
    return true;
  }
  return false;
}

Tresk::Vector3 CMechanismKeyhole::GetUsePoint() const {
  return PointInFront(RotationStep == 0 ? kUsePointShift : 0);
}
