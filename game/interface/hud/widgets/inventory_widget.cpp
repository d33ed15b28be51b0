/*
 * Shows the carried object as an icon and turns a long enough press on it into a drag and a drop.
 * Update refreshes the bubbles and the icon's picture, then runs the press through `holdTime_`,
 * from which the drag state is derived. Draw follows the HUD's alpha at rest, but during a drag
 * shows by the icon's alpha whether something lies under the pointer.
 */
#include "game/interface/hud/widgets/inventory_widget.h"

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/menu/pointer_queries.h"

namespace {

/// Seconds after which a press on the icon is a drag.
constexpr float kHoldTime = 0.066f;
constexpr float kNoTargetAlpha = 0.5f;

Menu::CItem& InventoryGroup(Menu::CPage& page) {
  return Hud::Container(page, "CONTAINER_UP_LEFT").Require("GROUP_INVENTORY");
}

}  // namespace

InventoryWidget::InventoryWidget(Menu::CPage& page)
    : container_(InventoryGroup(page).Require("CONTAINER")),
      icon_(InventoryGroup(page).Require<Menu::CItemNineGrid>("ICON_INVENTORY_CONTENT")),
      objectIcons_(page),
      bubbles_(page),
      unlocked_(Hud::IsUnlocked(Game::Manager().Tuning().HudUnlockInventory)),
      home_(icon_.GetScreenPosition()) {
  Hud::HideIfPresent(InventoryGroup(page), "ICON_BUT_WIIU_Y");
  container_.SetVisible(unlocked_);
  icon_.SetVisible(false);
}

void InventoryWidget::Update(float step) {
  // While locked, the drag state stays Idle and the bubbles stay hidden, as the constructors left
  // them.
  if (!unlocked_) return;
  bubbles_.Update(objectIcons_, dragState_ != DragState::Idle, step);

  const CPlayer* hero = Hud::Players().GetCurrentHero();
  const int carried = hero ? hero->CarriedVariant() : CPlayer::kNothingCarried;
  objectIcons_.ShowIn(icon_, carried);
  // A press on the icon runs its course when a pad is plugged in meanwhile.
  const bool pressUnderWay = holdTime_ || dragState_ != DragState::Idle;
  // The drag state counts as well as the time, because a drop has already cleared `holdTime_`:
  // with a pad in use, the state would otherwise stay Dropped.
  if (!Game::Input().UsesGamepad() || pressUnderWay) UpdateDrag(carried != CPlayer::kNothingCarried, step);
}

void InventoryWidget::UpdateDrag(bool carrying, float step) {
  // Losing the object in the middle of a drag cancels it without a drop.
  if (!carrying) {
    dragState_ = DragState::Idle;
    LetGo();
  } else if (PointerHeld()) {
    UpdatePress(step);
    dragState_ = IsHeldLongEnough() ? DragState::Dragging : DragState::Idle;
  } else {
    // Must be read before LetGo clears the time. The next Update then finds no time and returns to
    // Idle, so a drop lasts for one Update.
    dragState_ = IsHeldLongEnough() ? DragState::Dropped : DragState::Idle;
    // Taken from the pointer because the icon still stands where the last Update put it. A pointer
    // at x 0.50, grabbed 0.02 from the corner of an icon 0.06 wide, gives 0.50 - 0.02 + 0.03 =
    // 0.51.
    if (IsHeldLongEnough()) dropPoint_ = PointerPosition() - grabOffset_ + icon_.size * 0.5f;
    LetGo();
  }
}

void InventoryWidget::UpdatePress(float step) {
  const Tresk::Vector2 pointer = PointerPosition();
  // A press that began on the icon drags it, however soon it leaves it.
  if (IsHeldLongEnough()) {
    icon_.SetScreenPosition(pointer - grabOffset_);
  } else if (holdTime_) {
    *holdTime_ += step;
  } else if (PointerPressed() && icon_.HitTest(pointer)) {
    // At 60 updates a second, four more steps bring the time to 0.067 and start the drag; a
    // shorter press has no effect.
    holdTime_ = 0.0f;
    // Keeps the grabbed spot under the pointer, so the icon does not jump when the drag begins.
    grabOffset_ = pointer - icon_.GetScreenPosition();
  }
}

bool InventoryWidget::IsHeldLongEnough() const { return holdTime_ && *holdTime_ >= kHoldTime; }

void InventoryWidget::LetGo() {
  holdTime_.reset();
  icon_.SetScreenPosition(home_);
}

void InventoryWidget::Draw(const HudVisibility& visibility, float step) {
  if (!unlocked_) return;
  if (dragState_ == DragState::Idle) {
    Hud::FadeTowards(container_, visibility.alpha, step);
    Hud::FadeTowards(icon_, visibility.alpha, step);
  } else {
    container_.SetAlpha(1);
    icon_.SetAlpha(Game::Manager().PickUnderPointer(PointerPosition()) ? 1 : kNoTargetAlpha);
  }
}
