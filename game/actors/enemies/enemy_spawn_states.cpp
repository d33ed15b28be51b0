/*
 * Carries a guard through his states: a table pairs each state with its handlers, and ChangeState
 * runs the old state's exit before the new state's enter. Update handlers turn the guard and watch
 * his clip, then either change state or hand him back to his route. A catch is the one state that
 * reaches outside the guard: it tells the game manager who was caught and by whom, and resets the
 * heroes' orders. Test mode keeps inactive guards visible and lets a catch pass without ending
 * play.
 */
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/enemies/enemy_tuning.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/world/level/game_world.h"

namespace {

constexpr Tresk::Color kInactiveTint{0, -1, -1, 0};

bool IsTesting() { return Game::Manager().LevelMode == PlayMode::Test; }

}  // namespace

ActorStateHandlers<CEnemySpawn> CEnemySpawn::Handlers(EnemyState state) {
  using Self = CEnemySpawn;
  // Rows stand in the order of EnemyState, each as enter, update, exit; a handler left out is
  // null. Two rows share EnterStop and differ only in what follows the clip.
  static constexpr ActorStateHandlers<Self> kTable[] = {
      {&Self::EnterInactive},
      {&Self::EnterWait, &Self::UpdateWait},
      {&Self::EnterSuspicious, &Self::TurnTowardTarget},
      {&Self::EnterAlerted},
      {&Self::EnterAlertWait, &Self::ResumeRouteAtClipEnd},
      {&Self::EnterAlertSuspicious, &Self::UpdateAlertSuspicious},
      {&Self::EnterCatchHero, &Self::UpdateCatchHero, &Self::ExitCatchHero},
      {&Self::EnterWalk, &Self::UpdateWalk},
      {&Self::EnterStop, &Self::UpdateWalkEnd},
      {&Self::EnterTurn, &Self::UpdateTurn},
      {&Self::EnterStop, &Self::UpdateRouteEnd},
      {&Self::EnterUTurn, &Self::UpdateUTurn},
      {&Self::EnterSalute, &Self::UpdateSalute, &Self::ExitSalute},
      {&Self::EnterSaluteEnd, &Self::ResumeRouteAtClipEnd},
  };
  return StateRow(kTable, state);
}

void CEnemySpawn::ChangeState(EnemyState state) {
  // Asking for the current state does nothing, so its clip is not restarted.
  if (state == state_) return;
  previousState_ = state_;
  state_ = state;
  // Both state fields are already set here, so an exit handler sees the new state in state_ and
  // the one being left in previousState_.
  Handlers(previousState_).Exit(*this);
  Handlers(state).Enter(*this);
  // None leaves the flag as it was.
  if (state != EnemyState::None) SetStationary(state != EnemyState::Inactive && state != EnemyState::Walk);
}

void CEnemySpawn::SetStationary(bool stationary) {
  // The grid is refreshed only when the flag flips, not at each change between two standing
  // states.
  if (stationary != stationary_) Game::World().Grid().RequestRefresh(GridRefresh::Actors);
  stationary_ = stationary;
}

bool CEnemySpawn::IsAlerted() const {
  return state_ == EnemyState::Suspicious || state_ == EnemyState::Alerted ||
         state_ == EnemyState::AlertSuspicious || state_ == EnemyState::CatchHero;
}

void CEnemySpawn::PlayClip(EnemyClip clip, const PlayOptions& options) {
  system_.PlayAnimation(static_cast<int>(clip), options);
  system_.SetBlendDuration(EnemyBlendDuration(size_, clip));
}

// Wrapping shows for one frame only, which a pause can swallow.
bool CEnemySpawn::HasClipEnded() const {
  return system_.HasAnimationWrapped() || system_.IsAnimationFinished();
}

void CEnemySpawn::EnterInactive() {
  if (IsTesting()) {
    system_.visual.SetHighlight(kInactiveTint);
  } else {
    system_.visual.Hide();
  }
}

void CEnemySpawn::UpdateAlertSuspicious(float dt) {
  TurnTowardTarget(dt);
  if (HasClipEnded()) ChangeState(EnemyState::Suspicious);
}

void CEnemySpawn::ResumeRouteAtClipEnd(float) {
  if (HasClipEnded()) ResumeRoute();
}

void CEnemySpawn::EnterCatchHero() {
  if (!IsTesting()) ReportCatch();
  PlayOnce(EnemyClip::CatchHero);
  system_.SetWeaponDrawn(true);
}

void CEnemySpawn::ReportCatch() const {
  const CPlayerManager& players = Game::World().Players();
  const bool costumed = seenHero_->HeroIndex() == Hero::kAveran && seenHero_->Flags().costume;
  const auto caught =
      costumed ? DefeatHero::AveranInCostume : static_cast<DefeatHero>(seenHero_->HeroIndex());
  // Needs seenHero_ to be set, as it is dereferenced unchecked.
  Game::Manager().CatchHero({caught, kind_, size_, system_.HasHat()});
  for (int hero = 0; hero < Hero::kCount; ++hero) {
    // Every hero's order is reset, not just that of the one caught; GetOrder may give null.
    if (CPlayerOrder* order = players.GetOrder(hero)) order->ResetAtPoint(position_);
  }
}

void CEnemySpawn::UpdateCatchHero(float dt) {
  TurnTowardTarget(dt);
  // The clip must finish first, so a gauge that drops to 0.9 halfway through it does not cut the
  // catch short.
  if (IsTesting() && system_.IsAnimationFinished() && gauge_ < 1) ChangeState(EnemyState::Alerted);
}

void CEnemySpawn::EnterSalute() {
  saluteTimer_ = 0;
  Loop(EnemyClip::Salute);
}

void CEnemySpawn::EnterSaluteEnd() {
  Loop(EnemyClip::Wait);
  // Comes after Loop so that this duration stands: the wait clip fades in over the salute's time.
  system_.SetBlendDuration(EnemyBlendDuration(size_, EnemyClip::Salute));
}
