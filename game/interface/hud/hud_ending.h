#pragma once

#include "game/interface/menu/menu_page.h"

/// The message at the end of the game. It leads to the credits.
class CHUDEnding : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;

 private:
  Menu::CItem* nextButton_ = nullptr;
};
