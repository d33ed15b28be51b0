#pragma once

#include "game/interface/menu/item_animator.h"
#include "game/interface/menu/menu_page.h"

/// Lets the player choose between the pointer and the pad, and then continues the campaign. No other page
/// leads to it.
class CMenuControls : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;

 private:
  struct Choice {
    void Bind(Menu::CItem& container, std::string_view buttonName);

    Menu::CItem* button = nullptr;
    ItemAnimator tick;
  };

  void Choose(Choice& choice);

  Choice touch_;
  Choice pad_;
  Menu::CItem* backButton_ = nullptr;
  bool chosen_ = false;
};
