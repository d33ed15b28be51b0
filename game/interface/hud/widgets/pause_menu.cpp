/*
 * Runs the pause menu's drawer, side panels, buttons and quit question from the pause state that
 * the game manager reports. The slider only requests a pause or its end; Open and Close do the
 * animation and the pointer binding. Within Update, the quit answer is collected first, then the
 * pause state, then the movement, and the buttons come last. Draw decides whether input is
 * accepted, which the slider reads at its next Update. The option switches write straight into the
 * profile, so the profile must outlive the menu.
 */
#include "game/interface/hud/widgets/pause_menu.h"

#include <utility>

#include "game/framework/flow/flow_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/hud_confirm.h"
#include "game/interface/menu/menu_pointer_binding.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/presentation/level_facts.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kObjectivesStartAlpha = 0.5f;
constexpr float kObjectivesAspectBlend = 0.45f;

// The animator must be bound before the item moves, because its basePosition is needed to work out
// the point off screen.
void BindOffScreen(ItemAnimator& animator, Menu::CItem& item, uint32_t side) {
  animator.Bind(&item);
  item.SetScreenPosition(OffScreenPoint(item, animator.basePosition, side));
}

void BringIn(ItemAnimator& animator, uint32_t side, float startAlpha) {
  animator.item->SetAlpha(startAlpha);
  animator.SlideIn(side, kSlideTime);
  animator.FadeTo(1, kSlideTime);
}

void TakeOut(ItemAnimator& animator, uint32_t side) {
  animator.SlideOut(side, kSlideTime);
  animator.FadeTo(0, kSlideTime);
}

}  // namespace

PauseMenu::PauseMenu(Menu::CPage& page)
    : page_(page),
      panel_(Hud::Container(page, "CONTAINER_LEFT").Require("CONTAINER_PAUSE")),
      restartButton_(panel_.Require("BUTTON_RESTART")),
      quitButton_(panel_.Require("BUTTON_QUIT")),
      slider_(panel_),
      objectives_(Hud::Container(page, "CONTAINER_CENTER")) {
  Menu::CItem& title = Hud::Container(page, "CONTAINER_LEFT").Require("CONTAINER_TEXT");
  regionText_ = &title.Require<Menu::CItemText>("TEXT_REGION");
  levelText_ = &title.Require<Menu::CItemText>("TEXT_LEVEL");
  for (const Menu::CItem* button : {&restartButton_, &quitButton_}) {
    Game::Gui().SetButtonSound(button->Name(), ButtonSound::kChange, page.Name());
  }

  BindOffScreen(optionsAnimator_, Hud::Container(page, "CONTAINER_DOWN_RIGHT").Require("CONTAINER_PAUSE"),
                SlideSide::kRight);
  // The switches are looked up inside optionsAnimator_'s item, so that animator has to be bound
  // first.
  BindSwitches();
  BindOffScreen(objectivesAnimator_, Hud::Container(page, "CONTAINER_CENTER"), SlideSide::kTop);
  AspectScale(*objectivesAnimator_.item, kObjectivesAspectBlend);
}

// Covers a menu that is destroyed while still open, when Close has not released the page's
// binding.
PauseMenu::~PauseMenu() { Game::PointerBinding().Release(page_); }

void PauseMenu::BindSwitches() {
  ProfileOptions& options = Game::Profile().options;
  const std::pair<std::string_view, OptionWord*> rows[] = {
      {"BUTTON_MUSIC", &options.music}, {"BUTTON_SOUND", &options.sound}, {"BUTTON_HELP", &options.help}};
  for (size_t i = 0; i < switches_.size(); ++i) {
    OptionSwitch& entry = switches_[i];
    entry.button = &optionsAnimator_.item->Require(rows[i].first);
    entry.option = rows[i].second;
    entry.visual.Bind(*entry.button);
    entry.visual.SetOn(*entry.option, true);
  }
}

void PauseMenu::RestoreDesignScale() { objectivesAnimator_.item->Node().SetScale({1, 1}); }

// While paused, a press anywhere belongs to the menu. Otherwise only the tab does, or any point
// during a drag, since the pointer may run ahead of the tab.
bool PauseMenu::TakesPointer(const Tresk::Vector2& pointer) const {
  return paused_ || slider_.IsDragging() || slider_.Tab().HitTest(pointer);
}

void PauseMenu::Update(float step) {
  CollectQuitAnswer();
  if (std::exchange(paused_, Game::Manager().IsPausedFor(PauseReason::Menu)) != paused_) {
    // While a drag lasts, the panel follows the pointer. Ending it lets the slider travel to its
    // rest position, and only a new press on the tab can take hold again.
    slider_.EndDrag();
    paused_ ? Open() : Close();
  }
  slider_.Update(paused_, step);
  objectives_.Update();
  for (OptionSwitch& entry : switches_) entry.visual.Update(step);
  optionsAnimator_.Update(step);
  objectivesAnimator_.Update(step);
  // When the slider asks to resume in this frame, the buttons are skipped, so one action cannot
  // both shut the menu and press something in it.
  if (paused_ && slider_.Request() != PauseSlide::Resume) HandleButtons();
}

void PauseMenu::CollectQuitAnswer() {
  const CHUDConfirm* confirm = CHUDConfirm::Instance();
  if (!confirmationOpen_ || !confirm || !confirm->IsAnswered()) return;
  if (confirm->IsYes()) Game::Flow().ReturnFromLevel();
  // Either answer gives the pointer binding back to this page, now with the quit button as the
  // last argument where Open passes the tab.
  Game::PointerBinding().Bind(page_, &slider_.Tab(), &quitButton_);
  // Clearing the flag makes the answer count once; otherwise a yes that stays answered would call
  // ReturnFromLevel on every Update.
  confirmationOpen_ = false;
}

void PauseMenu::Open() {
  BringIn(optionsAnimator_, SlideSide::kRight, 0);
  BringIn(objectivesAnimator_, SlideSide::kTop, kObjectivesStartAlpha);
  Game::PointerBinding().Bind(page_, &slider_.Tab(), &slider_.Tab());
  // LevelNumber counts from 1 and the text keys from 0, so level 1 looks up index 0.
  const int level = Game::Manager().LevelNumber() - 1;
  regionText_->SetTextId(LevelNameKey(level));
  levelText_->SetTextId(LevelSubnameKey(level));
  // The result is computed on opening, before Update reaches objectives_.Update in the same frame.
  Game::Manager().ComputeResult();
}

void PauseMenu::Close() {
  TakeOut(optionsAnimator_, SlideSide::kRight);
  TakeOut(objectivesAnimator_, SlideSide::kTop);
  Game::PointerBinding().Release(page_);
}

void PauseMenu::HandleButtons() {
  if (page_.WasClicked(&restartButton_)) Restart();
  if (page_.WasClicked(&quitButton_)) AskToQuit();
  for (OptionSwitch& entry : switches_) {
    // A switch that is still flipping ignores clicks, so its option cannot change again before the
    // picture has caught up. The other switches are still handled.
    if (!page_.WasClicked(entry.button) || entry.visual.IsFlipping()) continue;
    *entry.option = !*entry.option;
    // The new value is already in the profile's options here, as entry.option points into them.
    Game::Profile().CommitOptions();
    entry.visual.SetOn(*entry.option, false);
  }
}

void PauseMenu::Restart() {
  Game::Flow().RequestState(FlowState::Restart);
  page_.Layer().HidePage(page_, kPageFadeTime);
}

void PauseMenu::AskToQuit() {
  CHUDConfirm* confirm = CHUDConfirm::Instance();
  // Without a dialogue the flag must stay false: CollectQuitAnswer could never clear it, and Draw
  // would keep the paused menu's input off.
  if (!confirm) return;
  confirm->Ask("QUIT_MESSAGE");
  confirmationOpen_ = true;
}

void PauseMenu::Draw(const HudVisibility& visibility, float step) {
  HudVisibility own = Game::Manager().DialogueAwaitsAction() ? HudVisibility{} : visibility;
  // While paused, the menu ignores the HUD's own visibility and is fully shown. It takes input
  // only once both panels have stopped moving and no quit question is open, so a click cannot hit
  // a moving button.
  if (paused_)
    own = {1, !optionsAnimator_.move.active && !objectivesAnimator_.move.active && !confirmationOpen_};

  slider_.enabled = own.takesInput;
  panel_.SetInputActive(own.takesInput);
  optionsAnimator_.item->SetInputActive(own.takesInput);
  Hud::FadeTowards(panel_, own.alpha, step);
  Hud::FadeTowards(*regionText_, paused_ ? 1 : 0, step);
  Hud::FadeTowards(*levelText_, paused_ ? 1 : 0, step);
}
