/*
 * Turns the pointer's place and buttons into hover and button events for one node, and hands them
 * to its listener at once or after a walk of the tree. RaisePointerEvents runs a PointerUpdate,
 * which compares the bits that the node's last run left in eventState with the present input and
 * writes new ones. A captured node in UIGlobals shuts out the others. UIPendingEvents keeps one
 * slot for each kind it can hold, and Fire empties them in a fixed order.
 */
#include "engine/ui/ui_pointer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/input/input_state.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"

namespace Tresk {
namespace {

UIRect ScreenRectOf(const UINode& node, float aspect) {
  const float left = node.margins.left * node.size.x + node.rect.left + node.worldPosition.x;
  const float top = node.margins.top * node.size.y + node.rect.top + node.worldPosition.y;
  const float right = left + node.rect.right - node.margins.right * node.size.x;
  const float bottom = top + node.rect.bottom - node.margins.bottom * node.size.y;
  return {left, UIToScreenY(top, aspect), right, UIToScreenY(bottom, aspect)};
}

/// One node's dealings with the pointer in one update.
class PointerUpdate {
 public:
  PointerUpdate(UINode& node, const UIManager& manager, float aspect, UIPendingEvents* pending)
      : node_(node), manager_(manager), pending_(pending), previousState_(node.eventState) {
    position_ = manager.input->GetPointer();
    rect_ = ScreenRectOf(node, aspect);
    // A capturing node whose button 0 was pressed or held last time counts as inside wherever the
    // pointer is, so a drag goes on beyond its edge and letting go there still gives Released.
    inside_ =
        node.HitTest({position_.x, ScreenToUIY(position_.y, aspect)}) || (node.captures && WasActive(0));
  }

  void Run() {
    node_.eventState = 0;
    Raise(HoverEvent(), UIPointerEvent::kNoButton);
    for (int button = 0; button < kUIPointerButtonCount; ++button) {
      if (node_.buttonMask & (1u << button)) Raise(ButtonEvent(button), button);
    }
  }

 private:
  bool WasActive(int button) const {
    return previousState_ & (UIEventBit(UIEvent::Pressed, button) | UIEventBit(UIEvent::Held, button));
  }

  UIEvent HoverEvent() {
    const bool wasOver = previousState_ & (UIEventBit(UIEvent::Entered) | UIEventBit(UIEvent::Over));
    if (inside_) {
      if (node_.captures) UIGlobals::capturedNode = &node_;
      return wasOver ? UIEvent::Over : UIEvent::Entered;
    }
    if (!wasOver) return UIEvent::None;
    node_.ReleaseCapture();
    return UIEvent::Left;
  }

  UIEvent ButtonEvent(int button) {
    const auto code = manager_.buttonCodes[static_cast<size_t>(button)];
    const bool mapped = manager_.useMapping[static_cast<size_t>(button)];
    if (manager_.input->IsButtonHeld(code, mapped)) {
      // Held goes on with the pointer off the node, but a button already down when the pointer
      // arrives gives nothing: only a fresh press inside starts the chain.
      if (WasActive(button)) return UIEvent::Held;
      return inside_ && manager_.input->IsButtonPressed(code, mapped) ? UIEvent::Pressed : UIEvent::None;
    }
    // The exchange comes last, so that only a real release uses up the one Released of an update:
    // with buttons 0 and 2 let go together, button 0 gets it.
    if (!inside_ || !WasActive(button) || std::exchange(clicked_, true)) return UIEvent::None;
    node_.ReleaseCapture();
    return UIEvent::Released;
  }

  void Raise(UIEvent code, int button) {
    node_.eventState |= UIEventBit(code, std::max(button, 0));
    if (code == UIEvent::None || !node_.callback) return;
    const UIPointerEvent event{code, &node_, position_, rect_, button, inside_};
    // Store has no slot for Left, so that one reaches the callback during the walk.
    if (!pending_ || !pending_->Store(*node_.callback, event)) node_.callback->OnPointerEvent(event);
  }

  UINode& node_;
  const UIManager& manager_;
  UIPendingEvents* pending_ = nullptr;
  uint32_t previousState_ = 0;
  Vector2 position_;
  UIRect rect_;
  bool inside_ = false;
  bool clicked_ = false;
};

}  // namespace

void RaisePointerEvents(UINode& node, float aspect, UIPendingEvents* pending) {
  const UIManager& manager = *UIGlobals::manager;
  const bool capturedElsewhere = UIGlobals::capturedNode && UIGlobals::capturedNode != &node;
  if (manager.input && !capturedElsewhere) PointerUpdate(node, manager, aspect, pending).Run();
}

bool UIPendingEvents::Store(UIPointerListener& callback, const UIPointerEvent& event) {
  Slot* slot = FindSlot(event.code);
  if (slot) *slot = {&callback, event};
  return slot != nullptr;
}

void UIPendingEvents::Fire() {
  Slot& over = *FindSlot(UIEvent::Over);
  // With Over and Held stored for the same node, only Held is sent.
  for (const UIEvent code : {UIEvent::Pressed, UIEvent::Held}) {
    if (FindSlot(code)->event.node == over.event.node) over = {};
  }
  for (Slot& slot : slots_) {
    // Emptied before the call, so that a callback may store anew, and a Forget made in it still
    // drops the slots to come.
    const Slot fired = std::exchange(slot, {});
    if (fired.callback) fired.callback->OnPointerEvent(fired.event);
  }
}

void UIPendingEvents::Forget(const UINode& node) {
  for (Slot& slot : slots_) {
    if (slot.event.node == &node) slot = {};
  }
}

UIPendingEvents::Slot* UIPendingEvents::FindSlot(UIEvent code) {
  const auto found = std::ranges::find(kFiringOrder, code);
  return found != kFiringOrder.end() ? &slots_[static_cast<size_t>(found - kFiringOrder.begin())] : nullptr;
}

}  // namespace Tresk
