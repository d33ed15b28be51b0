#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/vector.h"

namespace Tresk {

class UINode;

inline constexpr int kUIPointerButtonCount = 9;

struct UIRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

enum class UIEvent : uint8_t {
  None = 0,
  Pressed = 1,
  Held = 2,
  Released = 3,  ///< Over the node that was pressed: a click.
  Entered = 29,
  Over = 30,
  Left = 31,
};

/// The bit of UINode::eventState for a hover event, or for an event of a pointer button.
constexpr uint32_t UIEventBit(UIEvent event, int button = 0) {
  return uint32_t{1} << (3 * button + static_cast<int>(event));
}

struct UIPointerEvent {
  static constexpr int kNoButton = -1;

  UIEvent code = UIEvent::None;
  UINode* node = nullptr;
  Vector2 position;  ///< Of the pointer. It and `rect` are in screen units, 0 to 1 on both axes.
  UIRect rect;
  int button = kNoButton;
  bool inside = false;
};

/// Receives a node's pointer events. It must outlive its use as a node's callback.
class UIPointerListener {
 public:
  /// Nodes may be made, moved and destroyed here, except on UIEvent::Left, which arrives while the tree is
  /// walked.
  virtual void OnPointerEvent(const UIPointerEvent& event) = 0;

 protected:
  ~UIPointerListener() = default;
};

/// Holds back events until a walk of the tree is over, one of each kind: the node drawn last wins.
class UIPendingEvents {
 public:
  /// False for the kinds that are never held back.
  bool Store(UIPointerListener& callback, const UIPointerEvent& event);
  void Fire();
  void Forget(const UINode& node);

 private:
  struct Slot {
    UIPointerListener* callback = nullptr;
    UIPointerEvent event;
  };
  static constexpr std::array kFiringOrder{UIEvent::Entered, UIEvent::Over, UIEvent::Held, UIEvent::Pressed,
                                           UIEvent::Released};

  Slot* FindSlot(UIEvent code);

  std::array<Slot, kFiringOrder.size()> slots_{};
};

/// Works out what the pointer does to a node that takes events. Without `pending` they go to its callback at
/// once.
void RaisePointerEvents(UINode& node, float aspect, UIPendingEvents* pending);

}  // namespace Tresk
