#pragma once

#include "game/interface/menu/page.h"
#include "game/interface/pages/background_layouts.h"

/// The scrolling landscape behind the menu pages, which share it through CMenuPage::HoldBackground.
class CMenuBackground : public Menu::CPage {
 public:
  using CPage::CPage;

  void OnShow() override;
  void Update() override;
  void OnHide() override;

  /// The first user shows the page and the last hides it, both at once. Hiding it forgets its users.
  static void AddUser();
  static void RemoveUser();
  static int BackgroundUserCount() { return userCount_; }

 private:
  BackgroundLayouts layouts_;

  static inline int userCount_ = 0;
};
