#pragma once

#include "game/interface/menu/menu_page.h"

/// Shown while packages load: a picture, growing dots, and the name of the level if it is one that loads.
class CMenuLoading : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void Update() override;
  void OnHide() override;

 private:
  void ShowDots();

  Menu::CItemText* dots_ = nullptr;
  float dotsTimer_ = 0;
};
