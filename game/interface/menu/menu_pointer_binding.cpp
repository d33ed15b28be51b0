/*
 * Records which page owns the menu pointer and puts the pointer on that page's focus item; a later
 * Bind replaces the owner, after which the earlier page's Release does nothing.
 */
#include "game/interface/menu/menu_pointer_binding.h"

#include "engine/platform/input/input_state.h"
#include "game/interface/menu/item.h"

void MenuPointerBinding::Reset() {
  page = nullptr;
  focusItem = cancelItem = nullptr;
  MovePointerToFocus();
}

void MenuPointerBinding::Bind(Menu::CPage& owner, Menu::CItem* cancel, Menu::CItem* focus) {
  page = &owner;
  cancelItem = cancel;
  focusItem = focus;
  MovePointerToFocus();
}

void MenuPointerBinding::Release(const Menu::CPage& owner) {
  if (page == &owner) Reset();
}

void MenuPointerBinding::MovePointerToFocus() {
  if (!inputRecord) return;
  const Tresk::Vector2 centre = focusItem ? focusItem->GetScreenCentre() : Tresk::Vector2{};
  // The pointer stays within 0 to 1 even if the item lies partly off the screen: a centre at x =
  // 1.2 gives 1.
  inputRecord->pointer = {Tresk::Saturate(centre.x), Tresk::Saturate(centre.y)};
}
