// CGameManager's frame, and the handlers of its states.
#include <algorithm>
#include <utility>

#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/debug/development.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/interface/presentation/reward_presentation.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/particle_pool.h"

namespace {

/// Seconds of play before which the game cannot be paused.
constexpr float kEarliestPause = 0.1f;

// Seconds for which a state is shown at least.
constexpr float kVictoryTime = 1.6f;
constexpr float kCaughtTime = 1.1f;
constexpr float kCaughtSceneTime = 3.0f;

CPlayerManager& Players() { return Game::World().Players(); }

// The first test compares enumerators, so it relies on the order of PlayerState: a value put
// between Idle and Stop would allow free look too. Hidden is tested by itself. Without a hero the
// answer is false, which lets callers use the pointer once this has said yes.
bool MayLookAround(const CPlayer* hero) {
  if (!hero || hero->RunTimer() > 0) return false;
  return (hero->State() >= PlayerState::Idle && hero->State() <= PlayerState::Stop) ||
         hero->State() == PlayerState::Hidden;
}

/// Call it every frame until it says that the screen is black.
bool FadeOutAfterCatch() {
  // The first call usually just asks for the fade and returns false. Later calls find the fade
  // heading to opaque and report whether it has arrived, so the request is not repeated each
  // frame.
  const ScreenFade& fade = Game::Fade().Main();
  if (fade.HeadsToOpaque()) return fade.IsReached();
  Game::Fade().RequestFade(FadeRequester::Caught);
  return false;
}

}  // namespace

// The state's handler runs even while the game is paused, because messages and the defeat scene
// pause the world and must still advance. Handlers that should stand still test IsPaused
// themselves. Handlers() is asked again after the handler has run, since that may have changed the
// state.
void CGameManager::Update() {
  if (!IsRunning()) return;
  AdvanceTimers(Game::InterfaceFrameTime());
  Run(Handlers().update);

  // A pause asked for here stops the world in the same frame. In the frame of a resume the world
  // is not updated yet; it moves again from the next one.
  if (!IsPausedFor(PauseReason::Menu)) {
    const bool mayPause = Handlers().allowsPause && playTime_ >= kEarliestPause;
    if (mayPause && Game::Input().PauseRequest) Pause(PauseReason::Menu);
    UpdateWorldUnlessPaused();
  } else if (Game::Input().ResumeRequest) {
    Resume(PauseReason::Menu);
  }
  Game::World().PostUpdate();
  if (kDevelopmentBuild) CycleDebugSpeed();
}

// The state's time runs on through a pause. The caught scene pauses the world and measures its
// least duration by this time, so it would never end if the pause stopped the clock.
void CGameManager::AdvanceTimers(float seconds) {
  stateTime_ += seconds;
  if (IsPaused()) return;
  if (Handlers().countsPlayTime) {
    playTime_ += seconds;
    Game::Campaign().result.ResultPlayTime = playTime_;
  }
  if (IsPlaying() && Game::World().LevelCamera().IsChainIdle())
    startupTimer_ = std::max(startupTimer_ - seconds, 0.0f);
}

void CGameManager::UpdateWorldUnlessPaused() {
  CGameWorld& world = Game::World();
  if (!IsPaused()) {
    world.Update();
    UpdateOrdersAllowed();
  } else if (world.IsLoaded() && !PlayDisabled()) {
    // A tutorial's last line may wait for a click on a guard's key.
    world.PadIndicator().FindNearby();
  }
}

// Worked out after the world's update, while the state handlers run before it. HandleHeroSwitch
// therefore reads the answer of the last frame that was not paused.
void CGameManager::UpdateOrdersAllowed() {
  const CGameWorld& world = Game::World();
  ordersAllowed_ = IsPlaying() && LevelMode != PlayMode::Editor && !world.LevelCamera().chainNeedsCamera &&
                   world.Players().CurrentHeroAcceptsOrders() && !world.Section().enemyAlert;
}

// The state's value is the index into the table, so a new state needs its row at the same place as
// its enumerator. None has no row and must be caught before the cast. A handler left null is
// skipped by Run.
const CGameManager::StateHandlers& CGameManager::Handlers() const {
  using G = CGameManager;
  static constexpr StateHandlers kNoState;
  static constexpr StateHandlers kWait{
      .allowsPause = true, .countsPlayTime = true, .update = &G::WaitForHeroToSettle};
  static constexpr StateHandlers kMessage{
      .enter = &G::EnterMessage, .update = &G::UpdateMessage, .exit = &G::ExitMessage};
  // In the order of InLevelState.
  static constexpr StateHandlers kStates[] = {
      {.countsPlayTime = true, .update = &G::GoToPlay},
      {.allowsPause = true, .countsPlayTime = true, .update = &G::UpdatePlay},
      {true, true, &G::EnterHeroSwitch, &G::UpdateHeroSwitch, &G::ExitHeroSwitch},
      {true, true, &G::EnterFreeLook, &G::UpdateFreeLook, &G::ExitFreeLook},
      {true, true, nullptr, &G::UpdateReward, &G::ExitReward},
      kWait,
      kMessage,
      kWait,
      kMessage,
      {.enter = &G::EnterVictory, .update = &G::UpdateVictory},
      {.enter = &G::EnterCaught, .update = &G::UpdateCaught, .exit = &G::ExitCaught},
      {.enter = &G::EnterCaughtScene, .update = &G::UpdateCaughtScene, .exit = &G::ExitCaughtScene},
  };
  return state_ == InLevelState::None ? kNoState : kStates[static_cast<int>(state_)];
}

void CGameManager::Run(void (CGameManager::*handler)()) {
  if (handler) (this->*handler)();
}

// Asking for the present state changes nothing: its time goes on and its enter handler does not
// run again. Victory cannot be left this way. The exit handler still sees the old state_, the
// enter handler the new one, and both see a state time of 0.
void CGameManager::ChangeState(InLevelState state) {
  if (state_ == state || state_ == InLevelState::Victory) return;
  stateTime_ = 0;
  Run(Handlers().exit);
  state_ = state;
  Run(Handlers().enter);
}

void CGameManager::GoToPlay() { ChangeState(InLevelState::Play); }

void CGameManager::UpdatePlay() {
  if (IsPaused() || PlayDisabled()) return;
  commands_.NoticePadGoing();
  // A Follow order lives on just while commands keep coming. A hero switch skips the commands
  // altogether, and ends the following as well.
  if (HandleHeroSwitch() || !HandleHeroCommands()) PlayerCommands::EndFollowing();
}

// The wish is kept in pendingHero_ until SelectPendingHero takes it, so a choice outlives the
// frame of its click. A hero in view is selected at once; one out of view goes through the
// HeroSwitch state and its fade.
bool CGameManager::HandleHeroSwitch() {
  if (!ordersAllowed_) return false;
  if (const int wanted = Game::Input().HeroToSelect; Hero::IsValid(wanted) && IsHeroAvailable(wanted))
    pendingHero_ = wanted;
  const CPlayer* hero = Players().GetHero(pendingHero_);
  if (!hero) return false;

  if (hero->IsOnScreen()) {
    SelectPendingHero();
  } else {
    ChangeState(InLevelState::HeroSwitch);
  }
  return true;
}

bool CGameManager::HandleHeroCommands() {
  if (Game::World().LevelCamera().chainNeedsCamera || !Players().CurrentHeroIsFree()) return false;
  if (!Game::Input().FreeLook) return commands_.Handle();
  SetFreeLook(true);
  return false;
}

// Taking the hero also empties pendingHero_. That is how UpdateHeroSwitch knows in the next frame
// that the selection is done and it can go back to Play.
void CGameManager::SelectPendingHero() { Players().SelectHero(std::exchange(pendingHero_, Hero::kNone)); }

void CGameManager::EnterHeroSwitch() { Game::Fade().RequestFade(FadeRequester::HeroSwitch); }

// The camera gets one black frame in which to cut to the new hero.
void CGameManager::UpdateHeroSwitch() {
  if (!Game::Fade().Main().IsReached()) return;
  if (pendingHero_ != Hero::kNone) {
    SelectPendingHero();
  } else {
    GoToPlay();
  }
}

// Being tied to the exit, the release also happens when something else, such as a catch, ends the
// switch before the screen is black.
void CGameManager::ExitHeroSwitch() { Game::Fade().ReleaseFade(FadeRequester::HeroSwitch); }

void CGameManager::SetFreeLook(bool on) {
  if (on && IsPlaying() && MayLookAround(Players().GetCurrentHero())) ChangeState(InLevelState::FreeLook);
  if (!on && state_ == InLevelState::FreeLook) GoToPlay();
}

void CGameManager::EnterFreeLook() {
  Game::Camera().SetPreset(CameraPreset::FreeLook, CCameraManager::kDefaultBlend);
  if (const CPlayer* hero = Players().GetCurrentHero()) freeLook_.Begin(hero->Position());
}

void CGameManager::UpdateFreeLook() {
  if (IsPaused()) return;
  const CPlayer* hero = Players().GetCurrentHero();
  // MayLookAround comes first because it is false without a hero, which keeps the next line from
  // using a null pointer.
  if (MayLookAround(hero) && !Game::Input().CameraBack) {
    freeLook_.Update(hero->Position());
  } else {
    GoToPlay();
  }
}

void CGameManager::ExitFreeLook() {
  Game::Camera().SetPreset(CameraPreset::Play, 0);
  freeLook_ = {};
}

void CGameManager::UpdateReward() {
  reward_->Update(Game::FrameTime());
  // Read before the dialogue's update, so that a message which ends in this very frame counts as
  // dismissed. A reward without a message has to wait until its show and the pick-up particles are
  // over.
  const bool hadMessage = dialogue_->IsRunning();
  dialogue_->Update();
  const bool dismissed = hadMessage && !dialogue_->IsRunning();
  const bool playedOut = reward_->IsDone() && Game::World().Particles().InUse(EffectCategory::HudPickup) == 0;
  if (dismissed || playedOut) GoToPlay();
}

void CGameManager::ExitReward() {
  reward_->Stop();
  dialogue_->Close();
}

// Shared by HintWait and EventWait; state_ tells which message follows. Without a current hero
// there is nothing to wait for.
void CGameManager::WaitForHeroToSettle() {
  const CPlayer* hero = Players().GetCurrentHero();
  if (hero && !hero->IsSettled()) return;
  ChangeState(state_ == InLevelState::HintWait ? InLevelState::HintDialogue : InLevelState::EventMessage);
}

void CGameManager::EnterMessage() {
  // The pause has its own reason, so Update does not mistake it for the menu's and a resume
  // request from the player does not lift it.
  Pause(PauseReason::Message);
  dialogue_->Start(World, Level, messageId_, messageIsGlobal_);
}

void CGameManager::UpdateMessage() {
  dialogue_->Update();
  if (!dialogue_->IsRunning()) GoToPlay();
}

void CGameManager::ExitMessage() {
  Resume(PauseReason::Message);
  startupTimer_ = 0;
  dialogue_->Close();
}

void CGameManager::EnterVictory() {
  victoryPending_ = true;
  ComputeResult();
}

void CGameManager::UpdateVictory() {
  // The time is tested first, so the flag is not used up early. Once 1.6 seconds have passed it
  // lets a single request through, although this state goes on being updated.
  if (stateTime_ >= kVictoryTime && std::exchange(victoryPending_, false))
    Game::Flow().RequestState(FlowState::Victory);
}

// A second CatchHero in this state replaces caught_, but ChangeState then returns early, so one
// catch counts as one defeat.
void CGameManager::EnterCaught() { ++Game::Campaign().result.Defeats; }

void CGameManager::UpdateCaught() {
  // The fade is not asked for before 1.1 seconds have passed, so the state lasts that long plus
  // the time of the fade.
  if (stateTime_ >= kCaughtTime && FadeOutAfterCatch()) ChangeState(InLevelState::CaughtScene);
}

void CGameManager::ExitCaught() { Game::Fade().ReleaseFade(FadeRequester::Caught); }

void CGameManager::EnterCaughtScene() {
  Pause(PauseReason::CaughtScene);
  Game::Camera().SetPreset(CameraPreset::Defeat, 0);
  defeat_->Start(caught_.hero, caught_.guardKind, caught_.guardSize, caught_.guardHasHat);
}

void CGameManager::UpdateCaughtScene() {
  defeat_->Update();
  // The order matters: FadeOutAfterCatch starts the fade when called, so it must come after the
  // tests for the time and the scene's end.
  if (stateTime_ < kCaughtSceneTime || !defeat_->IsDone() || !FadeOutAfterCatch()) return;
  if (Game::World().RestoreCheckpoint()) {
    GoToPlay();
  } else {
    // The state is not left here, so its exit handler does not release the fade and the screen
    // stays black while the flow takes over.
    Game::Flow().RequestState(FlowState::Restart);
  }
}

// Undoes what EnterCaughtScene set up, and lifts the fade under which the checkpoint was restored.
void CGameManager::ExitCaughtScene() {
  Game::Fade().ReleaseFade(FadeRequester::Caught);
  Resume(PauseReason::CaughtScene);
  defeat_->Stop();
  Game::Camera().SetPreset(CameraPreset::Play, 0);
}
