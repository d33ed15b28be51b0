#pragma once

#include "game/interface/menu/item_control.h"

namespace Menu {

enum class TabState { Normal, Selected, Disabled };

/// Pressing it selects it, and deselects the sibling that was selected before.
class CItemTab : public CItemControl {
 public:
  explicit CItemTab(CPage& page) : CItemControl(page, ItemKind::Tab) {}

  void SetEnabled(bool enabled) override;
  void SetFocused(bool focused) override;
  void Reset() override;
  void Update() override;
  void ApplyLayout() override;

  void SetState(TabState state);

  bool selectOnFocus = true;

 private:
  void HandlePointer(const Tresk::UIPointerEvent& event) override;
  void OnPointerDown();

  TabState state_ = TabState::Normal;
};

}  // namespace Menu
