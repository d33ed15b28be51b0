#pragma once

#include "game/interface/menu/menu_page.h"

/// One line of text under a playing video.
class CHUDSubTitles : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  /// Null shows none. Does nothing while the page is hidden.
  void SetLine(const Tresk::TextEntry* row);

  void OnShow() override;
  void OnHide() override;

 private:
  Menu::CItemText* text_ = nullptr;
};
