#pragma once

#include <string_view>

#include "engine/core/memory/pool_ptr.h"
#include "game/base/manager_base.h"

class CDebugMenu;
namespace Menu {
class CPage;
}

enum class FlowState {
  None = -1,
  Boot,          ///< Waits for the start-up packages, loads the object library and the profile.
  DebugMenu,     ///< For developers.
  MenuLoading,   ///< Loads the menus behind the loading page.
  Menus,         ///< The pages are in charge.
  ResolveStep,   ///< Looks up the current step's region and goes back to the return state.
  LevelLoading,  ///< Loads the level's packages behind the loading page.
  InGame,        ///< The game manager is in charge.
  Restart,       ///< Goes straight back to InGame.
  Victory,
  Ending,
  Video,   ///< Plays the current cut-scene and advances the campaign.
  Viewer,  ///< For developers.
};

/// The game's top-level state machine. A state may wait before it starts (for resources) and before it ends
/// (for the fade to black). Nobody switches states directly: they post a request, served at the next update.
class CFlowManager : public CManagerBase {
 public:
  CFlowManager();
  ~CFlowManager() override;

  bool Init() override;
  void Update() override;
  void Shutdown() override;

  /// Requests the boot state.
  void Start();
  /// Leaves the current state without waiting.
  void Stop();
  /// Hides every page and idles with no state.
  void AbortFlow();

  /// Ignored unless the flow runs; the last request of a frame wins. `pageName` is the page that the menus
  /// open on, and must outlive the request: use the constants of page_names.h.
  void RequestState(FlowState state, std::string_view pageName = {});

  /// Resumes the campaign at the profile's furthest step.
  void ContinueCampaign();
  /// Goes on to the next step, by way of the world map when the region changes, or to the ending.
  void AdvanceCampaign();
  /// Loads the level, or plays the cut-scene, of the campaign's current step.
  void StartCurrentStep();
  /// Leaves the level for the menus, or for the debug menu if the level was started there.
  void ReturnFromLevel();
  /// If the current step is the profile's furthest, moves the furthest on to the next level.
  void UnlockNextLevel(bool save);

  bool IsRunning() const { return status_ == Status::Running; }
  FlowState CurrentState() const { return currentState_; }
  FlowState RequestedState() const { return requestedState_; }
  /// Whether `state` has been entered and is not yet being left.
  bool IsActive(FlowState state) const { return currentState_ == state && phase_ == Phase::Active; }
  std::string_view RequestedPage() const { return pageName_; }

 private:
  enum class Status { NotInitialised, Stopped, Running };
  enum class Phase { Idle, Entering, Active, Leaving };

  /// Any handler may be null. A wait handler returns true to keep waiting.
  struct StateHandlers {
    void (CFlowManager::*prepare)() = nullptr;
    bool (CFlowManager::*enterWait)() = nullptr;
    void (CFlowManager::*enter)() = nullptr;
    void (CFlowManager::*update)() = nullptr;
    void (CFlowManager::*leave)() = nullptr;
    bool (CFlowManager::*leaveWait)() = nullptr;
    void (CFlowManager::*exit)() = nullptr;
  };

  const StateHandlers& Handlers() const;
  void Run(void (CFlowManager::*handler)());
  bool KeepsWaiting(bool (CFlowManager::*handler)());
  void RunStateMachine(float dt);
  void PrepareCurrentState();
  void SwitchState();
  void ForgetStates();
  void ClearBothLayers();
  void TidyGraphicsPool();
  bool CountDownWaitTime();

  void FadeOut();
  void FadeOutOfGame();
  bool IsFading();
  bool ArePackagesPending();
  void ResetView();
  void ClearView();
  void HideLoadingPage();

  void UpdateBoot();
  void QueueMenus();
  void WatchDebugKey();
  void EnterDebugMenu();
  void UpdateDebugMenu();
  void ExitDebugMenu();
  void EnterMenuLoading();
  void UpdateMenuLoading();
  void EnterMenus();
  void UpdateMenus();
  void SaveProfileOnPageChange();
  void ExitMenus();
  void UpdateResolveStep();
  void EnterLevelLoading();
  void UpdateLevelLoading();
  void PrepareLevel();
  void EnterLevel();
  void ExitLevel();
  void UpdateRestart();
  void EnterVictory();
  void EnterEnding();
  void PlayCutscene();
  void PrepareViewer();
  void EnterViewer();
  void ExitViewer();

  Tresk::PoolPtr<CDebugMenu> debugMenu_;
  /// Only ever compared: the page may be gone.
  const Menu::CPage* lastTopPage_ = nullptr;
  Status status_ = Status::NotInitialised;
  FlowState previousState_ = FlowState::None;
  FlowState currentState_ = FlowState::None;
  FlowState requestedState_ = FlowState::None;
  Phase phase_ = Phase::Idle;
  FlowState returnState_ = FlowState::None;
  std::string_view pageName_;
  std::string_view returnPageName_;
  /// Seconds for which the loading page must still be shown.
  float waitTime_ = 0.0f;
  float frameTime_ = 0.0f;
};
