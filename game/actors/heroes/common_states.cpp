/*
 * Runs the states that all heroes share, from standing and walking to acting, victory and defeat.
 * Handlers picks a state's row, and its handlers work directly on the hero, leaving through his
 * ChangeState. Stances and gaits record stealth and running in the hero's flags; later updates
 * compare those flags with fresh values to notice a change, and the stop clip is chosen from them.
 * Acting states raise the busy flag on entry and must lower it on exit.
 */
#include "game/actors/heroes/common_states.h"

#include <iterator>

#include "engine/core/math/game_random.h"
#include "engine/scene/components/gc_render.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/player_tuning.h"
#include "game/framework/game.h"
#include "game/framework/play/input_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"

namespace {

/// World units ahead of a moving Oru at which he notices a restricted crossing: a cell and a half.
constexpr float kCrossingLookAhead = 0.3f;

bool IsRestricted(GridCell cell) {
  return (Game::World().Grid().GetCellFlags(cell) & CellFlag::RestrictedCrossing) != 0;
}

}  // namespace

ActorStateHandlers<CommonStates> CommonStates::Handlers(PlayerState state) {
  using S = CommonStates;
  // Row order has to follow PlayerState, as enter, update, exit.
  static constexpr ActorStateHandlers<S> kTable[] = {
      {&S::EnterIdle, &S::UpdateIdle},
      {&S::EnterIdleBreakStart, &S::UpdateIdleBreakStart},
      {&S::EnterIdleBreakLoop, &S::UpdateIdleBreakLoop},
      {&S::EnterIdleBreakEnd, &S::IdleAfterClip},
      {&S::EnterIdleVariant, &S::IdleAfterClip},
      {nullptr, &S::UpdateArrive},
      {&S::EnterTurn, &S::UpdateTurn},
      {&S::EnterMove, &S::UpdateMove},
      {&S::EnterStop, &S::IdleAfterClip},
      {&S::EnterHideoutEnter, &S::UpdateHideoutEnter, &S::ExitHideoutEnter},
      {&S::EnterHidden, &S::UpdateHidden, &S::ExitHidden},
      {&S::EnterHideoutLeave, &S::UpdateHideoutLeave, &S::ExitHideoutLeave},
      {&S::EnterOnPlatform, &S::UpdateOnPlatform, &S::EndAction},
      {&S::StartAction, &S::UpdateUseMechanism, &S::ExitUseMechanism},
      {&S::StartAction, &S::UpdateReadClue, &S::EndAction},
      {&S::EnterPickStatue, &S::UpdatePickStatue, &S::ExitPickStatue},
      {&S::EnterPutOnStand, &S::UpdatePutOnStand, &S::ExitPutOnStand},
      {&S::StartAction, &S::UpdateSwapOnStand, &S::EndAction},
      {&S::EnterVictory, nullptr, &S::EndAction},
      {&S::EnterDefeated, &S::TurnSlowly, &S::EndAction},
  };
  // Catches a missing or surplus row, but not two rows that have changed places.
  static_assert(std::size(kTable) == static_cast<size_t>(PlayerState::Ability));
  return StateRow(kTable, state);
}

void CommonStates::PlayStance() {
  hero_.flags_.stealth = hero_.ComputeStealth();
  hero_.Play(hero_.flags_.stealth ? HeroAnimation::StealthIdle : HeroAnimation::Idle,
             {.loop = true, .blend = true});
}

// Has to be paired with an exit that clears busy, as EndAction does.
void CommonStates::StartAction() {
  hero_.orderFlags_.busy = true;
  PlayStance();
}

void CommonStates::EndAction() { hero_.orderFlags_.busy = false; }

void CommonStates::IdleAfterClip(float) {
  if (hero_.system_.IsAnimationFinished()) hero_.ChangeState(PlayerState::Idle);
}

void CommonStates::TurnSlowly(float dt) { hero_.RotateTowardsTarget(HeroTuning().TurnRateSlow, dt); }

void CommonStates::EnterIdle() {
  PlayStance();
  // Drawn anew on each entry, so heroes who stop together do not begin their idle breaks together.
  hero_.idleDelay_ = RandomBetween(Game::Random(), HeroTuning().waitMin, HeroTuning().waitMax);
  CCommonGameObject* body = hero_.system_.Body();
  if (body && body->render) body->render->RefreshMaterials();
}

void CommonStates::UpdateIdle(float) {
  // PlayStance stores the new value, so the switch happens once per change. The state itself is
  // not left, and the wait for the idle break runs on.
  if (hero_.ComputeStealth() != hero_.flags_.stealth) {
    PlayStance();
    hero_.system_.SetBlendDuration(HeroTuning().gaitBlendDuration);
  }
  // Waits for the loop to wrap as well as for the delay, so the break starts at the seam of the
  // idle clip and not in mid-movement.
  if (hero_.flags_.stealth || hero_.TimeInState() < hero_.idleDelay_ || !hero_.system_.HasAnimationWrapped())
    return;
  const CCommonGameObject* body = hero_.system_.Body();
  if (!body || body->HasFlag(Tresk::ObjectLogicOff)) return;

  // Breaks and variants take turns. A costumed hero gets only variants, though the flag keeps
  // flipping underneath.
  const bool variant = hero_.flags_.idleAlternate || hero_.flags_.costume;
  hero_.flags_.idleAlternate = !hero_.flags_.idleAlternate;
  hero_.ChangeState(variant ? PlayerState::IdleVariant : PlayerState::IdleBreakStart);
}

void CommonStates::EnterIdleBreakStart() { hero_.Play(HeroAnimation::IdleBreakStart, {}); }

void CommonStates::UpdateIdleBreakStart(float) {
  if (hero_.system_.IsAnimationFinished()) hero_.ChangeState(PlayerState::IdleBreakLoop);
}

void CommonStates::EnterIdleBreakLoop() {
  hero_.Play(HeroAnimation::IdleBreakLoop, {.loop = true});
  // Reuses the field of the idle wait, here as the time to stay in the loop. EnterIdle draws its
  // own value again later.
  hero_.idleDelay_ = RandomBetween(Game::Random(), HeroTuning().idleMin, HeroTuning().idleMax);
}

void CommonStates::UpdateIdleBreakLoop(float) {
  if (hero_.TimeInState() >= hero_.idleDelay_ && hero_.system_.HasAnimationWrapped())
    hero_.ChangeState(PlayerState::IdleBreakEnd);
}

void CommonStates::EnterIdleBreakEnd() { hero_.Play(HeroAnimation::IdleBreakEnd, {}); }

void CommonStates::EnterIdleVariant() {
  const bool second = RandomIndex(Game::Random(), 2) == 1;
  hero_.Play(second ? HeroAnimation::IdleVariantB : HeroAnimation::IdleVariantA, {});
}

void CommonStates::UpdateArrive(float) {
  // Arrive has no enter handler, so the previous clip plays on until this first update. Only a
  // hero who was moving gets a stop clip; one who merely turned goes straight to idle.
  hero_.ChangeState(hero_.PreviousState() == PlayerState::Move ? PlayerState::Stop : PlayerState::Idle);
}

void CommonStates::EnterTurn() {
  hero_.flags_.stealth = hero_.ComputeStealth();
  hero_.Play(HeroAnimation::Idle, {.loop = true, .blend = true});
}

void CommonStates::UpdateTurn(float dt) {
  TurnSlowly(dt);
  // A turning hero is not settled, so a turn that no order will end would hold up every dialogue.
  if (hero_.orientation_ == hero_.targetOrientation_ && !hero_.Order().IsPending())
    hero_.ChangeState(PlayerState::Arrive);
}

// The first rule that applies decides: a live run timer beats everything, stealth forbids running,
// an explicit speed mode comes next, and distance counts last. With a runDistance of 2, an
// automatic order runs at 2.0 from its destination and walks at 1.9.
bool CommonStates::WantsToRun() const {
  if (hero_.runTimer_ > 0) return true;
  if (hero_.ComputeStealth()) return false;
  const CPlayerOrder& order = hero_.Order();
  if (order.GetSpeedMode() != SpeedMode::Automatic) return order.GetSpeedMode() == SpeedMode::Run;
  return Distance(hero_.position_, order.Destination()) >= HeroTuning().runDistance;
}

void CommonStates::PlayGait(bool inStep) {
  hero_.flags_.stealth = hero_.ComputeStealth();
  hero_.flags_.running = WantsToRun();
  const HeroAnimation upright = hero_.flags_.running ? HeroAnimation::Run : HeroAnimation::Walk;
  // Stealth picks the clip even when the running flag is set.
  hero_.Play(hero_.flags_.stealth ? HeroAnimation::StealthWalk : upright,
             {.loop = true, .blend = true, .syncPhase = inStep});
}

void CommonStates::EnterMove() {
  // Only an Oru who starts outside a restricted crossing is watched for entering one; if he sets
  // off from inside, IsCrossingAhead stays false for the whole move.
  hero_.flags_.unrestricted = hero_.heroIndex_ == Hero::kOru && !IsRestricted(hero_.cell_);
  PlayGait(/*inStep=*/false);
}

void CommonStates::UpdateMove(float dt) {
  hero_.RotateTowardsTarget(hero_.turnRate_, dt);
  // The test also takes the step, so with stayInPlace set the hero turns but neither advances nor
  // arrives. Arrival is handled before the crossing check, and each change of state returns at
  // once so that ChangeGait cannot replace the new state's clip.
  if (!hero_.orderFlags_.stayInPlace && hero_.StepTowardsMoveTarget())
    return hero_.ChangeState(PlayerState::Arrive);
  if (IsCrossingAhead()) return hero_.ChangeState(PlayerState::OruCrossing);
  ChangeGait();
}

bool CommonStates::IsCrossingAhead() const {
  // Looks along the line to the move target, not along the facing, which may still be turning.
  return hero_.flags_.unrestricted && IsRestricted(WorldToCell(hero_.GetPointAhead(
                                          hero_.moveTarget_ - hero_.position_, kCrossingLookAhead)));
}

// A running hero does not slow to a walk as the goal comes near.
void CommonStates::ChangeGait() {
  // Only speeding up counts. A hero who began to run 5 away keeps running at 1.5, though
  // WantsToRun is false by then with a runDistance of 2. A change of stealth does pick the gait
  // afresh.
  const bool speedsUp = WantsToRun() && !hero_.flags_.running;
  if (hero_.ComputeStealth() == hero_.flags_.stealth && !speedsUp) return;
  PlayGait(/*inStep=*/true);
  // Set after the clip has been started, as in UpdateIdle, so that the gait's duration is the one
  // that stands.
  hero_.system_.SetBlendDuration(HeroTuning().gaitBlendDuration);
}

void CommonStates::EnterStop() {
  const HeroAnimation upright = hero_.flags_.running ? HeroAnimation::RunStop : HeroAnimation::WalkStop;
  // The flags still describe the last gait played, so the stop matches the movement it ends.
  hero_.Play(hero_.flags_.stealth ? HeroAnimation::StealthStop : upright, {.blend = true});
}

void CommonStates::EnterOnPlatform() {
  hero_.orderFlags_.busy = true;
  // Orders from before the ride are dropped; one found pending in UpdateOnPlatform was given
  // during it.
  hero_.MutableOrder().Clear();
  hero_.Play(HeroAnimation::Balance, {.blend = true});
  hero_.system_.SetBlendDuration(HeroTuning().unstableBlendDuration);
}

void CommonStates::UpdateOnPlatform(float) {
  // Here the visual leads and the logical position follows it.
  hero_.position_ = hero_.system_.visual.GetPosition();
  // With a gamepad, a pending order shows no refusal.
  if (!Game::Input().UsesGamepad() && hero_.Order().IsPending())
    hero_.MutableOrder().ShowRefusal(CPlayerOrder::kNoHint);
}

void CommonStates::EnterVictory() {
  // Sets busy itself, since StartAction would also play the standing pose.
  hero_.orderFlags_.busy = true;
  hero_.Play(HeroAnimation::Victory, {.blend = true});
}

void CommonStates::EnterDefeated() {
  hero_.orderFlags_.busy = true;
  hero_.Play(HeroAnimation::Defeat, {.blend = true});
  // The hero turns to the order's target point without walking there: this state's update only
  // rotates, at the slow rate.
  hero_.moveTarget_ = hero_.Order().TargetPoint();
  hero_.FaceMoveTarget();
}
