/*
 * Runs the game's states through a table of handlers, with one row for each state. RequestState
 * just records a wish; Update moves the current state through its phases and compares the two.
 * Handlers looks up the row by currentState_, so a state's last handlers must run before that
 * field changes.
 */
#include "game/framework/flow/flow_manager.h"

#include "engine/core/time/time_globals.h"
#include "game/framework/app/global_manager.h"
#include "game/framework/debug/debug_menu.h"
#include "game/framework/game.h"
#include "game/framework/services/timer_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/spawn.h"
#include "game/interface/gui/gui_manager.h"

CFlowManager::CFlowManager() : CManagerBase(UpdatePriority::Logic) {}

CFlowManager::~CFlowManager() = default;

bool CFlowManager::Init() {
  // A second Init keeps the debug menu and the status as they are.
  if (status_ == Status::NotInitialised) {
    debugMenu_ = Tresk::MakePooled<CDebugMenu>(Game::Hub().InternalPool());
    status_ = Status::Stopped;
  }
  return CManagerBase::Init();
}

void CFlowManager::Update() {
  if (IsRunning()) RunStateMachine(Tresk::TimeGlobals::Root().delta);
}

void CFlowManager::Shutdown() {
  CManagerBase::Shutdown();
  debugMenu_.reset();
  status_ = Status::NotInitialised;
}

void CFlowManager::Start() {
  if (status_ != Status::Stopped) return;
  // Must come before the request for Boot, which it would wipe out.
  ForgetStates();
  requestedState_ = FlowState::Boot;
  status_ = Status::Running;
}

void CFlowManager::Stop() {
  if (!IsRunning()) return;
  Run(Handlers().leave);
  Run(Handlers().exit);
  // Comes after the handlers, which are found through currentState_.
  ForgetStates();
  status_ = Status::Stopped;
}

// Runs no leave or exit handlers. The status stays Running, so a later request is served from
// Idle.
void CFlowManager::AbortFlow() {
  Game::Gui().MainLayer().ClearPages(PageLists::kAll);
  Game::Gui().SecondLayer().ClearPages(PageLists::kAll);
  Game::Camera().SetPreset(CameraPreset::Play, 0.0f);
  Game::Camera().Update();
  ForgetStates();
}

void CFlowManager::RequestState(FlowState state, std::string_view pageName) {
  if (!IsRunning()) return;
  requestedState_ = state;
  // A request without a page also clears the page of an earlier one.
  pageName_ = pageName;
}

const CFlowManager::StateHandlers& CFlowManager::Handlers() const {
  using F = CFlowManager;
  static constexpr StateHandlers kNoState;
  // In the order of FlowState.
  static constexpr StateHandlers kStates[] = {
      {.update = &F::UpdateBoot, .exit = &F::QueueMenus},
      {nullptr, nullptr, &F::EnterDebugMenu, &F::UpdateDebugMenu, &F::FadeOut, &F::IsFading,
       &F::ExitDebugMenu},
      {nullptr, nullptr, &F::EnterMenuLoading, &F::UpdateMenuLoading, &F::FadeOut, &F::IsFading,
       &F::HideLoadingPage},
      {&F::ResetView, nullptr, &F::EnterMenus, &F::UpdateMenus, &F::FadeOut, &F::IsFading, &F::ExitMenus},
      {.update = &F::UpdateResolveStep},
      {nullptr, nullptr, &F::EnterLevelLoading, &F::UpdateLevelLoading, &F::FadeOut, &F::IsFading,
       &F::HideLoadingPage},
      {&F::PrepareLevel, nullptr, &F::EnterLevel, nullptr, &F::FadeOutOfGame, &F::IsFading, &F::ExitLevel},
      {.update = &F::UpdateRestart},
      {&F::ResetView, nullptr, &F::EnterVictory, nullptr, &F::FadeOut, &F::IsFading, &F::ClearView},
      {&F::ResetView, nullptr, &F::EnterEnding, nullptr, &F::FadeOut, &F::IsFading, &F::ClearView},
      {.update = &F::PlayCutscene},
      {&F::PrepareViewer, &F::ArePackagesPending, &F::EnterViewer, &F::WatchDebugKey, &F::FadeOutOfGame,
       &F::IsFading, &F::ExitViewer},
  };
  // None is -1 and would index before the table. Viewer, 11, is the last of the twelve rows.
  return currentState_ == FlowState::None ? kNoState : kStates[static_cast<int>(currentState_)];
}

void CFlowManager::Run(void (CFlowManager::*handler)()) {
  if (handler) (this->*handler)();
}

bool CFlowManager::KeepsWaiting(bool (CFlowManager::*handler)()) { return handler && (this->*handler)(); }

// The phases are separate ifs, so one update can pass through several: a state without waits is
// entered, updated and, if it asks for another, left in the same call.
void CFlowManager::RunStateMachine(float dt) {
  frameTime_ = dt;
  if (phase_ == Phase::Idle) {
    currentState_ = requestedState_;
    if (currentState_ != FlowState::None) PrepareCurrentState();
  }
  // A request made during the wait does not cancel the entry: the state is still entered and
  // updated once before it leaves.
  if (phase_ == Phase::Entering && !KeepsWaiting(Handlers().enterWait)) {
    Run(Handlers().enter);
    phase_ = Phase::Active;
  }
  if (phase_ == Phase::Active) {
    Run(Handlers().update);
    // Asking for the state that is already active changes nothing, so it does not start afresh.
    if (requestedState_ != currentState_) {
      Run(Handlers().leave);
      phase_ = Phase::Leaving;
    }
  }
  // The new state's enterWait is first asked at the next update, as the check for Entering lies
  // above.
  if (phase_ == Phase::Leaving && !KeepsWaiting(Handlers().leaveWait)) SwitchState();
}

void CFlowManager::PrepareCurrentState() {
  Run(Handlers().prepare);
  phase_ = Phase::Entering;
}

void CFlowManager::SwitchState() {
  Run(Handlers().exit);
  previousState_ = currentState_;
  // Read after the exit handler, so a request made there or during the fade still counts.
  currentState_ = requestedState_;
  if (currentState_ == FlowState::None) {
    phase_ = Phase::Idle;
    return;
  }
  // The old state's pages, timer speeds and despawned objects are dealt with before the new state
  // prepares.
  ClearBothLayers();
  Game::Timer().ResetSpeeds();
  FlushDespawnedObjects();
  PrepareCurrentState();
}

void CFlowManager::ClearBothLayers() {
  Game::Gui().MainLayer().ClearPages(PageLists::kBackground | PageLists::kStack);
  Game::Gui().SecondLayer().ClearPages(PageLists::kBackground | PageLists::kStack);
}

// The return state and the page names are kept.
void CFlowManager::ForgetStates() {
  previousState_ = FlowState::None;
  currentState_ = FlowState::None;
  requestedState_ = FlowState::None;
  phase_ = Phase::Idle;
}
