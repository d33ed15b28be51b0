#pragma once

#include "game/interface/menu/page.h"

/// Draws one of the fade manager's levels as black over its screen.
class CFadePage : public Menu::CPage {
 public:
  using CPage::CPage;

  void OnShow() override;
  void OnActive() override;

 private:
  virtual float Level() const = 0;
};

class CFadePageMS : public CFadePage {
 public:
  using CFadePage::CFadePage;

  /// Spreads the root over the whole screen.
  void OnCreate() override;

 private:
  float Level() const override;
};

class CFadePageSS : public CFadePage {
 public:
  using CFadePage::CFadePage;

 private:
  float Level() const override;
};
