#pragma once

#include <string>

#include "game/interface/menu/menu_page.h"

/// Asks a yes-or-no question for the page below it, which reads the answer once it is active again.
class CHUDConfirm : public CMenuPage {
 public:
  explicit CHUDConfirm(const Menu::PageSetup& setup);
  ~CHUDConfirm() override;

  /// Null while its layout is not loaded.
  static CHUDConfirm* Instance() { return instance_; }

  /// Shows the page with the COMMON row of that key.
  void Ask(std::string_view question, float fadeTime = kPageFadeTime);
  /// Both hold until the page is shown again.
  bool IsAnswered() const { return answered_; }
  bool IsYes() const { return yes_; }

  void OnShow() override;
  void OnActive() override;
  void OnHide() override;

 private:
  Menu::CItem* okButton_ = nullptr;
  Menu::CItem* cancelButton_ = nullptr;
  std::string question_;
  bool answered_ = false;
  bool yes_ = false;

  static inline CHUDConfirm* instance_ = nullptr;
};
