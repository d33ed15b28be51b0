/*
 * Turns pointer events into a button state, reports holds and clicks to the page, and shows the
 * child visuals that match. State changes only mark the visuals dirty; the next Update shows and
 * hides them. Beside the state, `switched_` drives the Switch visual, and `latched_` together with
 * `latch` freezes the state until Deselect.
 */
#include "game/interface/menu/item_button.h"

#include "game/interface/menu/page.h"

namespace Menu {

void CItemButton::SetEnabled(bool enabled) {
  if (enabled == IsEnabled()) return;
  if (!enabled) {
    Node().ReleaseCapture();
    SetState(ButtonState::Disabled);
  } else if (state_ == ButtonState::Disabled) {
    SetState(ButtonState::Normal);
  }
  Node().eventState = 0;
  CItemControl::SetEnabled(enabled);
}

void CItemButton::Reset() {
  CItemControl::Reset();
  Deselect();
}

void CItemButton::Deselect() {
  // Must come first, as SetState ignores a latched button.
  latched_ = false;
  SetState(ButtonState::Normal);
  SetSwitched(false);
}

void CItemButton::ApplyLayout() {
  CItemControl::ApplyLayout();
  // Set directly because SetState would do nothing on a latched button.
  state_ = ButtonState::Normal;
  MarkVisualsDirty();
}

void CItemButton::Update() {
  // Relies on ButtonState and Visual sharing their order: Disabled is 3, which is Gray, and
  // SwitchedOn is 4, which is Switch.
  const auto current = static_cast<Visual>(state_);
  if (TakeDirtyVisuals()) {
    for (const Visual visual : {Visual::Basic, Visual::Select, Visual::Clic, Visual::Gray}) {
      ShowVisual(visual, visual == current);
    }
    ShowVisual(Visual::Switch, switched_);
    ShowVisual(Visual::Highlight, IsFocused());
  }
  if (CItem* visual = GetVisual(current)) visual->Update();
}

void CItemButton::SetState(ButtonState state) {
  if ((latch && latched_) || state == state_) return;
  state_ = state;
  MarkVisualsDirty();
}

void CItemButton::SetSwitched(bool switched) {
  switched_ = switched;
  MarkVisualsDirty();
}

void CItemButton::HandlePointer(const Tresk::UIPointerEvent& event) {
  using Tresk::UIEvent;
  switch (event.code) {
    case UIEvent::Entered:
    case UIEvent::Over: return SetState(ButtonState::Over);
    case UIEvent::Left: return SetState(ButtonState::Normal);
    case UIEvent::Pressed: return SetState(ButtonState::Pressed);
    case UIEvent::Held: return event.inside ? OnPointerHeld(event.position) : SetState(ButtonState::Normal);
    case UIEvent::Released: return OnPointerClick(event.position);
    case UIEvent::None: return;
  }
}

void CItemButton::OnPointerHeld(const Tresk::Vector2& pointer) {
  SetState(ButtonState::Pressed);
  Page().SetFocusedItem(this);
  Page().pointerResults.held = {this, pointer};
}

void CItemButton::OnPointerClick(const Tresk::Vector2& pointer) {
  // The state has to change before `latched_` is set, or the latch would block it.
  if (latch) SetState(ButtonState::Pressed);
  latched_ = true;
  const bool clickedAgain = Page().RegisterSelection(*this, pointer) == this;
  Page().RecordClick(*this, pointer);

  const bool flips = toggle && clickedAgain;
  // Without `toggle` each click leaves it switched on. With it, the first click switches on; a
  // second click in a row has `flips` true and `switched_` true, so it switches off and the state
  // returns to Normal.
  SetSwitched(!flips || !switched_);
  if (flips) SetState(switched_ ? ButtonState::SwitchedOn : ButtonState::Normal);
}

}  // namespace Menu
