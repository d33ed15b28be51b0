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
constexpr float kLandsAt = 0.9f;
constexpr float kLeavesAt = 0.05f;
constexpr float kBrightenUntil = 0.2f;

}  // namespace

void CommonStates::StartJump(float length, HeroAnimation clip, bool blend) {
  const float clipLength = HeroTuning().hideoutJumpLength;
  hero_.orderFlags.busy = true;
  hero_.jumpScale = clipLength > 0 ? length / clipLength : 0;
  hero_.flags.hideoutEffectPending = true;
  hero_.Play(clip, {.blend = blend});
}

float CommonStates::JumpStep() const { return hero_.system.RootMotion().position.z * hero_.jumpScale; }

bool CommonStates::TakeHideoutCue(float phase) {
  if (!hero_.flags.hideoutEffectPending || hero_.system.GetAnimationProgress() < phase) return false;
  hero_.flags.hideoutEffectPending = false;
  return true;
}

void CommonStates::EnterHideoutEnter() {
  hero_.flags.hidden = true;
  hero_.hideout->occupant = hero_.heroIndex;
  const float length = Length(Flattened(hero_.hideout->GetPosition() - hero_.position));
  StartJump(length, HeroAnimation::JumpIn, /*blend=*/true);
}

void CommonStates::UpdateHideoutEnter(float) {
  const Vector3 goal = hero_.hideout->GetPosition();
  hero_.position += Normalized(Flattened(goal - hero_.position)) * JumpStep();
  if (TakeHideoutCue(kLandsAt)) hero_.hideout->PlayAnim(HideoutState::JumpIn);
  hero_.SetShade((hero_.system.GetAnimationProgress() - kDarkenFrom) / (1 - kDarkenFrom));
  if (!hero_.system.IsAnimationFinished()) return;
  hero_.position = goal;
  hero_.ChangeState(PlayerState::Hidden);
}

void CommonStates::ExitHideoutEnter() {
  EndAction();
  hero_.SetShade(0);
  hero_.hideout->SpawnEffect(/*entered=*/true);
}

void CommonStates::EnterHidden() {
  hero_.orderFlags.busy = true;
  hero_.Order().Clear();
  hero_.Play(HeroAnimation::Idle, {.loop = true});
  hero_.system.visual.Hide();
  hero_.flags.hidden = true;
  hero_.flags.padRelease = Game::Input().UsesGamepad();
  if (hero_.previousState == PlayerState::HideoutEnter) Game::World().RequestCheckpoint();
}

void CommonStates::UpdateHidden(float) {
  const CPlayerOrder& order = hero_.Order();
  if (hero_.flags.padRelease) {
    hero_.flags.padRelease = Game::Input().Walk || Game::Input().Run;
  } else if (order.IsPending() && order.kind != PlayerOrderKind::SendBird) {
    TryToLeaveHideout();
  }
}

void CommonStates::TryToLeaveHideout() {
  hero_.moveTarget = hero_.Order().targetPoint;
  hero_.FaceMoveTarget();
  hero_.orientation = hero_.targetOrientation;
  const Vector3 landing = hero_.position + Forward(hero_.orientation) * HeroTuning().hideoutJumpLength;
  if (Game::World().Grid().IsWalkable(WorldToCell(landing))) {
    hero_.ChangeState(PlayerState::HideoutLeave);
  } else {
    hero_.Order().ShowRefusal(CPlayerOrder::kNoHint);
  }
}

void CommonStates::ExitHidden() {
  EndAction();
  hero_.system.visual.Show();
  hero_.system.ShowAttachment(false);
  hero_.flags.hidden = false;
}

void CommonStates::EnterHideoutLeave() {
  const float distance = Length(Flattened(hero_.moveTarget - hero_.position));
  StartJump(std::min(distance, HeroTuning().hideoutJumpLength), HeroAnimation::JumpOut, /*blend=*/false);
  hero_.hideout->SpawnEffect(/*entered=*/false);
}

void CommonStates::UpdateHideoutLeave(float dt) {
  hero_.position += Forward(hero_.orientation) * JumpStep();
  if (TakeHideoutCue(kLeavesAt)) hero_.hideout->PlayAnim(HideoutState::JumpOut);
  hero_.SetShade(1 - hero_.system.GetAnimationProgress() / kBrightenUntil);
  IdleAfterClip(dt);
}

void CommonStates::ExitHideoutLeave() {
  EndAction();
  hero_.hideout->occupant = Hero::kNone;
  hero_.hideout = nullptr;
  hero_.SetShade(0);
}
