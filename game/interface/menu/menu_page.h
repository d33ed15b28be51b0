#pragma once

#include <initializer_list>
#include <string_view>

#include "game/interface/gui/page_layer.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/page.h"

/// What the menu and overlay pages share. Their items are anchored to the screen.
class CMenuPage : public Menu::CPage {
 public:
  explicit CMenuPage(const Menu::PageSetup& setup);

  /// The base's, and then UpdateActive.
  void OnShow() override;
  /// Lets go of the background and of the menu pointer, if it holds them, and hides the items.
  void OnHide() override;

 protected:
  /// Takes the menu pointer and moves it onto `focus`. Either item may be null.
  void BindPointer(Menu::CItem* focus, Menu::CItem* cancel);
  /// The required "BUTTON_BACK" below `scope`, bound as both the focus and the cancel item.
  Menu::CItemButton& BindBackButton(Menu::CItem& scope);
  /// Keeps the scrolling background on the screen until this page is hidden.
  void HoldBackground();
  /// Gives buttons of this page one of the sounds of ButtonSound.
  void SetButtonSounds(std::string_view sound, std::initializer_list<std::string_view> buttons);

  /// Lays every item out now, for a page that measures items which it has just moved.
  void RefreshTransforms();

  /// Fades this page out.
  void Close();
  /// Fades over to another page of the layer. If there is no such page, this one stays.
  void GoTo(std::string_view pageName);

 private:
  bool holdsBackground_ = false;
};
