/*
 * Runs a switch that a press activates until its timer runs out or it is turned off. Activate sets
 * the flag and enters Pressing; Update waits for the clip, then holds Pressed or counts down in
 * Timing. Letting go needs a chain with false, and while TryStartChain refuses, the switch stays
 * as it is and tries again next frame.
 */
#include "game/actors/mechanisms/controls/mechanism_switch.h"

#include <algorithm>

#include "game/actors/hint_dialogue.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"

using enum SwitchState;

namespace {

constexpr float kTimeLeftAfterRestore = 0.5f;

}  // namespace

bool CMechanismSwitch::LoadExtra(CTaggedStream& stream) {
  timed_ = stream.ReadU8() != 0;
  duration_ = stream.ReadF32();
  return true;
}

void CMechanismSwitch::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(timed_);
  stream.WriteF32(duration_);
}

void CMechanismSwitch::ApplyState() {
  SetAnimState(!IsOn() ? Down : !IsActivated() ? Ready : timed_ ? Timing : Pressed);
  StopSound(true);
}

void CMechanismSwitch::Update() {
  switch (AnimState()) {
    case Down: WithdrawOutput(); return AdvanceIf(IsOn(), Rising);
    case Rising: return AdvanceAfterClip(Ready);
    case Ready: return AdvanceIf(!IsOn(), Releasing);
    case Pressing: return FinishPress();
    case Pressed: return AdvanceIf(!IsOn() && TryStartChain(false), Releasing);
    case Timing: return RunTimer();
    // IsOn is read afresh when the clip ends: a switch turned off in Ready lowers from here, and
    // one turned back on meanwhile returns to Ready.
    case Releasing: return AdvanceAfterClip(IsOn() ? Ready : Lowering);
    case Lowering: return AdvanceAfterClip(Down);
    case None: return;
  }
}

void CMechanismSwitch::FinishPress() {
  if (!HasClipFinished()) return;
  SetAnimState(timed_ ? Timing : Pressed);
  if (timed_) {
    timeLeft_ = duration_;
    UpdateSound();
  } else {
    options.OneShot = true;
  }
}

void CMechanismSwitch::RunTimer() {
  timeLeft_ -= Game::FrameTime();
  SoundSlot.SetPitch(timeLeft_ <= Tuning().SwitchAlertDuration ? Tuning().SwitchSoundPitch : 0);
  // Reaching 0 is not enough: while another chain runs the time goes on below 0, and the switch is
  // let go once a chain can start.
  if ((IsOn() && timeLeft_ > 0) || !TryStartChain(false)) return;
  timeLeft_ = 0;
  SetAnimState(Releasing);
  StopSound(true);
}

bool CMechanismSwitch::Activate(bool value) {
  if (!value) {
    state.Activated = false;
    return true;
  }
  switch (AnimState()) {
    case Ready:
      state.Activated = true;
      SetAnimState(Pressing);
      return true;
    case Down:
    case Lowering: Hint::Show(Hint::kSwitchDisabled); return false;
    case Pressing:
    case Pressed:
    case Timing: Hint::Show(Hint::kSwitchAlreadyPressed); return false;
    default: return false;
  }
}

void CMechanismSwitch::SaveCheckpoint() {
  CMechanism::SaveCheckpoint();
  savedTimeLeft_ = timeLeft_;
}

void CMechanismSwitch::RestoreCheckpoint() {
  // Comes first, because its ApplyState picks the state that the lines below test.
  CMechanism::RestoreCheckpoint();
  // It may have been saved on its way down.
  if (AnimState() == Pressed) options.OneShot = true;
  // With a duration of 60, 12 saved seconds come back as 0.5, and 0.2 as 0.2.
  timeLeft_ = AnimState() == Timing ? std::min({savedTimeLeft_, duration_, kTimeLeftAfterRestore}) : 0;
}

MechanismForce CMechanismSwitch::GetForce() const { return {static_cast<ForceMode>(timed_), duration_ != 0}; }
