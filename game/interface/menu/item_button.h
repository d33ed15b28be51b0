#pragma once

#include "game/interface/menu/item_control.h"

namespace Menu {

/// In the order of the visuals that show them.
enum class ButtonState { Normal, Over, Pressed, Disabled, SwitchedOn };

/// Reports clicks to its page. A click switches it on, and resets the sibling that was clicked before.
class CItemButton : public CItemControl {
 public:
  explicit CItemButton(CPage& page) : CItemControl(page, ItemKind::Button) {}

  void SetEnabled(bool enabled) override;
  void Reset() override;
  void Update() override;
  void ApplyLayout() override;

  ButtonState State() const { return state_; }
  /// Ignored while the button is latched.
  void SetState(ButtonState state);
  bool IsSwitched() const { return switched_; }
  void SetSwitched(bool switched);
  /// As Reset, but for this button alone.
  void Deselect();

  /// A further click switches it off again.
  bool toggle = false;
  /// After a click it stays pressed until it is reset.
  bool latch = false;

 private:
  void HandlePointer(const Tresk::UIPointerEvent& event) override;
  void OnPointerHeld(const Tresk::Vector2& pointer);
  void OnPointerClick(const Tresk::Vector2& pointer);

  ButtonState state_ = ButtonState::Normal;
  bool switched_ = false;
  bool latched_ = false;
};

}  // namespace Menu
