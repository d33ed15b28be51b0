#pragma once

#include <array>

#include "game/interface/menu/item_animator.h"
#include "game/interface/menu/menu_page.h"

/// The title page: what has been earned so far, and the buttons to play, to set options and to quit.
class CMenuTitle : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;

 private:
  enum Part { kBook, kCompass, kPlay, kPreferences, kText, kPartCount };

  void BindItems(Menu::CItem& left, Menu::CItem& right);
  void Animate(float step);

  std::array<ItemAnimator, kPartCount> parts_;
  Menu::CItem* quitButton_ = nullptr;
};
