#pragma once

namespace Menu {
class CItem;
class CPage;
}  // namespace Menu
namespace Tresk {
class InputState;
}

/// Which page has the menu pointer, and where a pointer that is driven by a pad would start on it.
struct MenuPointerBinding {
  /// Forgets the page and its items, and moves the pointer to (0, 0).
  void Reset();
  /// Either item may be null.
  void Bind(Menu::CPage& owner, Menu::CItem* cancel, Menu::CItem* focus = nullptr);
  /// Resets it if that page is its owner.
  void Release(const Menu::CPage& owner);
  /// To the centre of the focus item, or without one to (0, 0).
  void MovePointerToFocus();

  /// The record whose pointer is moved.
  Tresk::InputState* inputRecord = nullptr;
  Tresk::InputState* padRecord = nullptr;
  Menu::CPage* page = nullptr;
  Menu::CItem* focusItem = nullptr;
  Menu::CItem* cancelItem = nullptr;
};
