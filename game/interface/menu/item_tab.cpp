/*
 * Selects a tab on press or on focus, and tells the page, which tracks the selected tab. Every
 * SetState marks the visuals dirty, and Update then shows the one for the state, plus the
 * highlight if focused.
 */
#include "game/interface/menu/item_tab.h"

#include "game/interface/menu/page.h"

namespace Menu {

void CItemTab::SetEnabled(bool enabled) {
  if (!enabled) {
    Node().ReleaseCapture();
    SetState(TabState::Disabled);
  } else if (state_ == TabState::Disabled) {
    SetState(TabState::Normal);
  }
  CItemControl::SetEnabled(enabled);
}

void CItemTab::SetFocused(bool focused) {
  CItemControl::SetFocused(focused);
  // Only a Normal tab reacts, so focusing one that is already selected does not report a second
  // press.
  if (focused && selectOnFocus && state_ == TabState::Normal && TakesInput()) OnPointerDown();
}

void CItemTab::Reset() {
  CItemControl::Reset();
  SetState(TabState::Normal);
}

void CItemTab::ApplyLayout() {
  CItemControl::ApplyLayout();
  SetState(TabState::Normal);
}

void CItemTab::Update() {
  if (TakeDirtyVisuals()) {
    ShowVisual(Visual::Basic, state_ == TabState::Normal);
    ShowVisual(Visual::Clic, state_ == TabState::Selected);
    ShowVisual(Visual::Gray, state_ == TabState::Disabled);
    ShowVisual(Visual::Highlight, IsFocused());
  }
  CItemControl::Update();
}

void CItemTab::SetState(TabState state) {
  state_ = state;
  MarkVisualsDirty();
}

void CItemTab::HandlePointer(const Tresk::UIPointerEvent& event) {
  if (event.code == Tresk::UIEvent::Pressed) {
    OnPointerDown();
  } else if (event.code == Tresk::UIEvent::Held) {
    // Selected before the focus moves, so that SetFocused finds the tab no longer Normal and does
    // not press it again.
    SetState(TabState::Selected);
    Page().SetFocusedItem(this);
    Page().pointerResults.heldTab = this;
  } else if (event.code == Tresk::UIEvent::Released) {
    SetState(TabState::Selected);
  }
}

void CItemTab::OnPointerDown() {
  // Unlike a button, a tab acts on the press and does not wait for the release.
  SetState(TabState::Selected);
  Page().RegisterTab(*this);
  Page().RecordTabPress(*this);
}

}  // namespace Menu
