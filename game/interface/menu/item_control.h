#pragma once

#include "game/interface/menu/item.h"

namespace Menu {

/// What buttons and tabs share: they take pointer events and the page's focus, and show their state through
/// direct children that they find by name.
class CItemControl : public CItem, private Tresk::UIPointerListener {
 public:
  enum class Visual { Basic, Select, Clic, Gray, Switch, New, Equiped, Highlight, Text, Count };

  void SetVisible(bool visible) override;
  /// The child "BASIC", "SELECT" and so on; null when there is none.
  CItem* GetVisual(Visual visual);

  /// For the page, which tracks the focus.
  virtual void SetFocused(bool focused);
  bool IsFocused() const { return focused_; }

 protected:
  CItemControl(CPage& page, ItemKind kind);

  void EnablePointerInput() override;
  /// Called only while the item takes input.
  virtual void HandlePointer(const Tresk::UIPointerEvent& event) = 0;

  void ShowVisual(Visual visual, bool shown);
  void MarkVisualsDirty() { visualsDirty_ = true; }
  /// Whether the visuals are due to be shown anew; asking settles it.
  bool TakeDirtyVisuals();

 private:
  void OnPointerEvent(const Tresk::UIPointerEvent& event) override;
  /// Whether the event is part of a press that this item took.
  bool OwnsPress(const Tresk::UIPointerEvent& event);
  void ResolveVisuals();

  std::array<CItem*, static_cast<size_t>(Visual::Count)> visuals_{};
  bool visualsResolved_ = false;
  bool visualsDirty_ = true;
  bool focused_ = false;
  bool pressOwned_ = false;
};

}  // namespace Menu
