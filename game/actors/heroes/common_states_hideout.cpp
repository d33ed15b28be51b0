/*
 * Runs the three hideout states: the jump in, the wait inside and the jump out. Both jumps scale
 * the root motion of their clip to the distance to cover, and fire one cue on the hideout at a set
 * phase. The hideout is claimed when the jump in starts and released when the jump out ends, so
 * hideout_ must stay set through all three states. While inside, the hero is busy and this code
 * itself looks for the order that ends the stay.
 */
#include <algorithm>

#include "game/actors/characters/facing.h"
#include "game/actors/heroes/common_states.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/player_tuning.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/framework/game.h"
#include "game/framework/play/input_manager.h"
#include "game/world/level/game_world.h"

using Tresk::Vector3;

namespace {

// Phases of the jump into a hideout, and of the jump out.
constexpr float kDarkenFrom = 0.75f;
// Late in the jump in, when the hideout plays its own clip.
constexpr float kLandsAt = 0.9f;
constexpr float kLeavesAt = 0.05f;
constexpr float kBrightenUntil = 0.2f;

}  // namespace

void CommonStates::StartJump(float length, HeroAnimation clip, bool blend) {
  const float clipLength = HeroTuning().hideoutJumpLength;
  hero_.orderFlags_.busy = true;
  // Stretches the clip to the wanted length: a clip that covers 2 units and a jump of 3 give 1.5.
  // A clip length of zero gives 0, which avoids the division and leaves the hero on the spot.
  hero_.jumpScale_ = clipLength > 0 ? length / clipLength : 0;
  hero_.flags_.hideoutEffectPending = true;
  hero_.Play(clip, {.blend = blend});
}

// The forward root motion, scaled; it is a step to add on each update, not a total.
float CommonStates::JumpStep() const { return hero_.system_.RootMotion().position.z * hero_.jumpScale_; }

// True on the first update at or past the phase, then false until StartJump arms the flag again.
// Testing for "at or past" means a long frame cannot skip the cue.
bool CommonStates::TakeHideoutCue(float phase) {
  if (!hero_.flags_.hideoutEffectPending || hero_.system_.GetAnimationProgress() < phase) return false;
  hero_.flags_.hideoutEffectPending = false;
  return true;
}

void CommonStates::EnterHideoutEnter() {
  // Set from the start of the jump and kept on through Hidden; ExitHidden clears it.
  hero_.flags_.hidden = true;
  hero_.hideout_->occupant = hero_.heroIndex_;
  const float length = Length(Flattened(hero_.hideout_->GetPosition() - hero_.position_));
  StartJump(length, HeroAnimation::JumpIn, /*blend=*/true);
}

void CommonStates::UpdateHideoutEnter(float) {
  const Vector3 goal = hero_.hideout_->GetPosition();
  hero_.position_ += Normalized(Flattened(goal - hero_.position_)) * JumpStep();
  if (TakeHideoutCue(kLandsAt)) hero_.hideout_->PlayAnim(HideoutState::JumpIn);
  // The shade rises over the last quarter of the clip: progress 0.9 gives 0.15 / 0.25 = 0.6, and
  // progress 1 gives 1.
  hero_.SetShade((hero_.system_.GetAnimationProgress() - kDarkenFrom) / (1 - kDarkenFrom));
  if (!hero_.system_.IsAnimationFinished()) return;
  // The steps are flattened and depend on frame times, so the hero is put exactly on the goal at
  // the end.
  hero_.position_ = goal;
  hero_.ChangeState(PlayerState::Hidden);
}

void CommonStates::ExitHideoutEnter() {
  EndAction();
  hero_.SetShade(0);
  hero_.hideout_->SpawnEffect(/*entered=*/true);
}

void CommonStates::EnterHidden() {
  hero_.orderFlags_.busy = true;
  hero_.MutableOrder().Clear();
  hero_.Play(HeroAnimation::Idle, {.loop = true});
  hero_.system_.visual.Hide();
  hero_.flags_.hidden = true;
  // With a gamepad, the stick that steered the hero in may still be held and would send him
  // straight out again.
  hero_.flags_.padRelease = Game::Input().UsesGamepad();
  // Coming into Hidden from any other state asks for no checkpoint.
  if (hero_.PreviousState() == PlayerState::HideoutEnter) Game::World().RequestCheckpoint();
}

void CommonStates::UpdateHidden(float) {
  const CPlayerOrder& order = hero_.Order();
  if (hero_.flags_.padRelease) {
    // Stays set while Walk or Run is held. The update that sees both released only clears the
    // flag; orders count from the next one.
    hero_.flags_.padRelease = Game::Input().Walk || Game::Input().Run;
  } else if (order.IsPending() && order.Kind() != PlayerOrderKind::SendBird) {
    TryToLeaveHideout();
  }
}

void CommonStates::TryToLeaveHideout() {
  hero_.moveTarget_ = hero_.Order().TargetPoint();
  hero_.FaceMoveTarget();
  // Turns at once, since the body is hidden, and the landing cell below depends on the direction.
  hero_.orientation_ = hero_.targetOrientation_;
  const Vector3 landing = hero_.position_ + Forward(hero_.orientation_) * HeroTuning().hideoutJumpLength;
  if (Game::World().Grid().IsWalkable(WorldToCell(landing))) {
    hero_.ChangeState(PlayerState::HideoutLeave);
  } else {
    hero_.MutableOrder().ShowRefusal(CPlayerOrder::kNoHint);
  }
}

void CommonStates::ExitHidden() {
  EndAction();
  hero_.system_.visual.Show();
  hero_.system_.ShowAttachment(false);
  hero_.flags_.hidden = false;
}

void CommonStates::EnterHideoutLeave() {
  const float distance = Length(Flattened(hero_.moveTarget_ - hero_.position_));
  // Stops at the ordered point if that is nearer than a full jump: with a jump length of 2, a
  // point 1.5 away gives 1.5 and one 5 away gives 2.
  StartJump(std::min(distance, HeroTuning().hideoutJumpLength), HeroAnimation::JumpOut, /*blend=*/false);
  hero_.hideout_->SpawnEffect(/*entered=*/false);
}

void CommonStates::UpdateHideoutLeave(float dt) {
  hero_.position_ += Forward(hero_.orientation_) * JumpStep();
  if (TakeHideoutCue(kLeavesAt)) hero_.hideout_->PlayAnim(HideoutState::JumpOut);
  // Fades from 1 to 0 over the first fifth of the clip: progress 0.1 gives 0.5.
  hero_.SetShade(1 - hero_.system_.GetAnimationProgress() / kBrightenUntil);
  IdleAfterClip(dt);
}

void CommonStates::ExitHideoutLeave() {
  EndAction();
  hero_.hideout_->occupant = Hero::kNone;
  // Cleared last, after the occupant has been released through it.
  hero_.hideout_ = nullptr;
  hero_.SetShade(0);
}
