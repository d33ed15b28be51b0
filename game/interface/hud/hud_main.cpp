/*
 * Owns the widgets of the in-level HUD and runs them every frame. OnShow builds them, OnActive
 * updates them all, then chooses one visibility from the state of the game and draws them with it,
 * and OnHide destroys them. Widgets() exposes them through the static instance, and only while
 * they exist.
 */
#include "game/interface/hud/hud_main.h"

#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/presentation/reward_presentation.h"
#include "game/world/level/game_world.h"

namespace {

constexpr HudVisibility kHidden{0, false};
// Used while an inventory object is dragged: the HUD stays faintly visible but takes no input.
constexpr HudVisibility kDimmed{0.333f, false};
constexpr HudVisibility kInert{1, false};
constexpr HudVisibility kUsable{1, true};

}  // namespace

HudWidgets::HudWidgets(Menu::CPage& page)
    : actionHint(page),
      heroSwitch(page),
      cameraButtons(page),
      pauseMenu(page),
      pointerArrows(page),
      heroIndicators(page),
      inventory(page),
      keyring(page),
      counter(page) {
  // Done in the body, when all the widgets have been constructed.
  hitRects.Build(page);
}

void HudWidgets::Update(float step) {
  actionHint.Update();
  heroSwitch.Update();
  cameraButtons.Update();
  inventory.Update(step);
  pointerArrows.Update();
  heroIndicators.Update();
  keyring.Update();
  counter.Update();
  pauseMenu.Update(step);
}

// The hero indicators take no visibility, so the choice made for the rest of the HUD does not
// reach them.
void HudWidgets::Draw(const HudVisibility& visibility, float step) {
  actionHint.Draw(visibility, step);
  heroSwitch.Draw(visibility, step);
  cameraButtons.Draw(visibility, step);
  pauseMenu.Draw(visibility, step);
  inventory.Draw(visibility, step);
  pointerArrows.Draw(visibility, step);
  heroIndicators.Draw(step);
  keyring.Draw(visibility, step);
  counter.Draw(visibility, step);
}

CHUDMain::CHUDMain(const Menu::PageSetup& setup) : CPage(setup) {
  tracksScreenSize = true;
  instance_ = this;
}

CHUDMain::~CHUDMain() {
  // A newer page may have taken over the pointer, and must not lose it when an older one goes.
  if (instance_ == this) instance_ = nullptr;
}

void CHUDMain::OnShow() {
  CPage::OnShow();
  BuildWidgets();
  // A level's opening dialogue begins in a later frame than the level, and would find the HUD already there.
  widgets_->Draw(kHidden, 0);
}

void CHUDMain::BuildWidgets() {
  if (widgets_) {
    // Shown again before it had gone: the widgets must find the items where the layout has them.
    widgets_->pauseMenu.RestoreDesignScale();
    Root().ApplyAnchors();
  }
  UpdateActive();
  // emplace destroys the old widgets before it constructs the new ones, so whatever they must undo
  // has to be done above.
  widgets_.emplace(*this);
  UpdateActive();
}

void CHUDMain::OnActive() {
  const float step = Game::InterfaceFrameTime();
  // Updating comes first because ChooseVisibility reads the inventory's drag state: a drag that
  // begins in this frame dims the HUD in the same frame.
  widgets_->Update(step);
  widgets_->Draw(ChooseVisibility(), step);
  UpdateActive();
}

// The first case that matches wins, so the order is a ranking: the pause menu hides the HUD even
// under a message, and a message decides before the level's state is looked at. It reads widgets_,
// which must exist.
HudVisibility CHUDMain::ChooseVisibility() const {
  const CGameManager& manager = Game::Manager();
  if (manager.IsPausedFor(PauseReason::Menu)) return kHidden;
  // A dialogue that waits for the player to do something has to leave the controls usable.
  if (manager.IsShowingMessage()) return manager.DialogueAwaitsAction() ? kUsable : kHidden;
  if (manager.IsInState(InLevelState::FreeLook) || manager.IsInState(InLevelState::CaughtScene))
    return kHidden;
  // A key is about to fly to the keyring.
  if (manager.IsInState(InLevelState::Reward)) return manager.Reward().IsKey() ? kInert : kHidden;

  if (!Game::World().LevelCamera().IsChainIdle()) return kHidden;
  if (Game::Input().Drag) return kInert;
  return widgets_->inventory.GetDragState() != DragState::Idle ? kDimmed : kUsable;
}
