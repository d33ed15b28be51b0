// The handlers of CFlowManager's states.
#include <algorithm>

#include "engine/platform/input/input_state.h"
#include "game/framework/data/data_error.h"
#include "game/framework/debug/debug_menu.h"
#include "game/framework/debug/development.h"
#include "game/framework/debug/viewer.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/level_table.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/menu/menu_pointer_binding.h"
#include "game/world/grid/path_finder.h"
#include "game/world/library/library_object_ref.h"
#include "game/world/walls/wall_style_table.h"

namespace {

// Seconds for which a loading page stays up, however fast its packages arrive.
constexpr float kMenuLoadingTime = 2.0f;
constexpr float kLevelLoadingTime = 3.0f;

// The page goes up with no fade time of its own before the screen fade is released, so that it is
// already in place when the screen clears.
void RevealPage(std::string_view name) {
  Game::Gui().MainLayer().ShowPage(name, 0.0f);
  Game::Fade().ReleaseAll();
}

// Objects and names are cleared so that Load starts from an empty library. An uninitialised
// library and a failed load both give false, which UpdateBoot treats as fatal.
bool LoadLibrary() {
  CLibraryObjectRef& library = Game::Library();
  if (!library.IsInitialised()) return false;
  library.ClearObjects();
  library.ClearNames();
  return library.Load();
}

bool AreMenusLoaded() {
  return !Game::Resources().IsUiPending() && Game::Resources().IsPackageLoaded(Package::kPlayers);
}

// Called by UpdateLevelLoading and again by EnterLevel, because a restart enters the game without
// passing through level loading.
void HandLevelToGameManager() {
  Game::Manager().World = Game::Campaign().world;
  Game::Manager().Level = Game::Campaign().level;
}

}  // namespace

// Still returns true on the call that uses up the time: with 0.01 s left and a frame of 0.016 s it
// stores 0 and returns true, and the next call returns false.
bool CFlowManager::CountDownWaitTime() {
  if (waitTime_ <= 0.0f) return false;
  waitTime_ = std::max(waitTime_ - frameTime_, 0.0f);
  return true;
}

void CFlowManager::FadeOut() { Game::Fade().RequestFade(FadeRequester::Flow); }

void CFlowManager::FadeOutOfGame() {
  FadeOut();
  // A restart turns the screen opaque at once; other ways out of the game keep the requested fade.
  if (requestedState_ == FlowState::Restart) Game::Fade().CutToOpaque();
}

bool CFlowManager::IsFading() { return !Game::Fade().AreBothSettled(); }

bool CFlowManager::ArePackagesPending() { return Game::Resources().ArePackagesPending(); }

void CFlowManager::ResetView() {
  Game::Camera().SetPreset(CameraPreset::Play, 0.0f);
  Game::PointerBinding().Reset();
}

void CFlowManager::ClearView() {
  Game::PointerBinding().Reset();
  ClearBothLayers();
}

void CFlowManager::HideLoadingPage() {
  PageLayer& layer = Game::Gui().MainLayer();
  if (Menu::CPage* page = layer.FindPage(PageName::kLoading)) layer.HidePage(*page, kPageFadeTime);
}

// Polled until no package is pending. The library comes first, since boot cannot go on without it,
// and the profile is read before its options are applied.
void CFlowManager::UpdateBoot() {
  if (ArePackagesPending()) return;
  if (!LoadLibrary()) {
    AbortFlow();
    FatalFileError(CLibraryObjectRef::kPath, "the object library");
  }
  Game::WallStyles().Build();
  Game::Profile().ReadProfile();
  Game::Profile().ApplyOptions();
  RequestState(FlowState::MenuLoading, PageName::kTitle);
}

void CFlowManager::QueueMenus() {
  Game::Resources().LoadUiGroup(UiGroup::Menus, LoadMode::Background);
  Game::Resources().LoadGroup(PackageGroup::Common);
}

void CFlowManager::WatchDebugKey() {
  if (kDevelopmentBuild && Game::KeyboardAndMouse().IsButtonPressed(Tresk::Key::F1))
    RequestState(FlowState::DebugMenu);
}

void CFlowManager::EnterDebugMenu() {
  // ReturnFromLevel and UpdateResolveStep go by these two fields, so a level started from the
  // debug menu leads back to it.
  returnState_ = FlowState::DebugMenu;
  returnPageName_ = {};
  debugMenu_->Enter();
  Game::Fade().ReleaseAll();
}

void CFlowManager::UpdateDebugMenu() { debugMenu_->Update(); }

void CFlowManager::ExitDebugMenu() { debugMenu_->Exit(); }

void CFlowManager::EnterMenuLoading() {
  CResourceManager& resources = Game::Resources();
  resources.LoadUiGroup(UiGroup::Menus, LoadMode::Background);
  // An earlier state may have left time here. Once it is cleared, menus that are already loaded
  // let the first update move on without a loading page.
  waitTime_ = 0.0f;
  if (AreMenusLoaded()) return;

  resources.LoadPackageAsync(Package::kPlayers);
  // Loaded synchronously so that the loading page can be shown at once, while kPlayers arrives in
  // the background.
  resources.LoadPackageSync(Package::kGenericLoadingScreen);
  RevealPage(PageName::kLoading);
  waitTime_ = kMenuLoadingTime;
}

void CFlowManager::UpdateMenuLoading() {
  // Both conditions must hold: menus that are ready after 0.5 s still wait out the 2 s, and menus
  // that take 5 s keep the page up for 5 s.
  if (!CountDownWaitTime() && AreMenusLoaded()) RequestState(FlowState::Menus, pageName_);
}

void CFlowManager::EnterMenus() {
  RevealPage(pageName_);
  // A level returns by way of MenuLoading, because EnterLevelLoading unloads the menus' UI slots.
  returnState_ = FlowState::MenuLoading;
  returnPageName_ = PageName::kSelectLevel;
  // With no page remembered, the first update sees the top page as new and saves a profile that
  // was changed during a level.
  lastTopPage_ = nullptr;
}

void CFlowManager::UpdateMenus() {
  SaveProfileOnPageChange();
  WatchDebugKey();
}

// Saving waits until another page is on top, so several changes made on one page cost a single
// write.
void CFlowManager::SaveProfileOnPageChange() {
  const Menu::CPage* topPage = Game::Gui().MainLayer().GetTopPage();
  if (topPage == lastTopPage_) return;
  if (Game::Profile().changed) Game::Profile().Save();
  lastTopPage_ = topPage;
}

void CFlowManager::ExitMenus() {
  ClearBothLayers();
  Game::PointerBinding().Reset();
}

// Takes the same way back as ReturnFromLevel, but with the focus on the current step turned off.
void CFlowManager::UpdateResolveStep() {
  Game::Campaign().RefreshStepRegion();
  Game::Campaign().focusCurrentStep = false;
  RequestState(returnState_, returnPageName_);
}

void CFlowManager::EnterLevelLoading() {
  const CampaignState& campaign = Game::Campaign();
  CResourceManager& resources = Game::Resources();
  // The loading screen and its background must be in memory before RevealPage shows them, hence
  // the synchronous load. Other packages may arrive while the page is up.
  resources.LoadPackageSync(Package::kFirstLoadingScreen +
                            LevelLoadingBackground(campaign.world, campaign.level));
  resources.UnloadMenuUiSlots();
  resources.LoadGroup(PackageGroup::Common);
  Game::Levels().UpdateResidentResources(campaign.world, campaign.level);
  RevealPage(PageName::kLoading);
  waitTime_ = kLevelLoadingTime;
}

void CFlowManager::UpdateLevelLoading() {
  // The time is counted first, so it runs alongside the loading: packages that arrive after 2 s
  // leave 1 s to wait. Materials are applied once nothing is pending.
  if (CountDownWaitTime() || ArePackagesPending()) return;
  Game::Levels().ApplyLevelMaterials(Game::Campaign().world, Game::Campaign().level);
  HandLevelToGameManager();
  RequestState(FlowState::InGame);
}

void CFlowManager::PrepareLevel() {
  ResetView();
  Game::Campaign().result = {};
}

void CFlowManager::EnterLevel() {
  CGameManager& manager = Game::Manager();
  // The start mode is taken over only when no level runs. StartLevel ignores a call during a
  // running level, whose mode must then stay as it is.
  if (manager.Status == GameStatus::Idle) manager.LevelMode = Game::Campaign().startMode;
  HandLevelToGameManager();
  manager.StartLevel();
  if (manager.LevelMode != PlayMode::Editor)
    Game::Gui().MainLayer().ShowPage(PageName::kHud, 0.0f, /*keepActive=*/true);
  // Begun after StartLevel has loaded the world; ExitLevel ends it before EndLevel unloads that
  // world.
  Game::PathFinder().BeginLevel();
  Game::Fade().ReleaseAll();
}

void CFlowManager::ExitLevel() {
  Game::PathFinder().EndLevel();
  Game::Manager().EndLevel();
  ClearView();
  // Left out for a victory, after which AdvanceCampaign or ReturnFromLevel does it, and for a
  // restart, which starts the level again directly.
  if (requestedState_ != FlowState::Victory && requestedState_ != FlowState::Restart) TidyGraphicsPool();
}

// Passing through this state makes the flow leave the game and enter it again, so the level is
// ended and started without the loading state in between.
void CFlowManager::UpdateRestart() { RequestState(FlowState::InGame); }

void CFlowManager::EnterVictory() { RevealPage(PageName::kVictory); }

void CFlowManager::EnterEnding() { RevealPage(PageName::kEnding); }

void CFlowManager::PrepareViewer() {
  Game::Camera().SetPreset(CameraPreset::Play, 0.0f);
  Game::Resources().LoadGroup(PackageGroup::Common);
}

void CFlowManager::EnterViewer() {
  // Started before the fade is released, so that its setup stays hidden.
  Game::Viewer().Start();
  Game::Fade().ReleaseAll();
}

void CFlowManager::ExitViewer() {
  Game::Viewer().Stop();
  ClearBothLayers();
}
