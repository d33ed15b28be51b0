#pragma once

#include <array>

#include "game/interface/menu/kinetic_scroller.h"
#include "game/interface/menu/menu_page.h"
#include "game/interface/pages/campaign/select_level_cards.h"

namespace Menu {
class CItemText;
}

/// The levels of one region, with their cut-scenes between them, as a strip of cards to drag and play.
class CMenuSelectLevel : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;

 private:
  static constexpr int kLevelCardCount = 7;

  void BindFixedItems();
  void ShowCards();
  int CutsceneOfCard(int card) const;
  void LayOutStrip();
  int HighestOpenCard() const;
  int CardOfCurrentStep() const;
  void BindScroller(const Menu::CItem& centred);

  void HandleClick();
  void UpdateFocus();
  void SlideBackground();
  void UpdateScrolling();

  int firstLevel_ = 0;
  int levelCount_ = 0;
  std::array<StepCard, kLevelCardCount> levelCards_{};
  /// Card i lies to the left of level card i.
  std::array<StepCard, kLevelCardCount + 1> cutsceneCards_{};

  KineticScroller scroller_;
  bool acceptsClicks_ = false;
  bool scrolling_ = false;
  float restX_ = 0;  ///< Of the first card, before the strip has moved.
  float scrollExtent_ = 0;

  Menu::CItem* movable_ = nullptr;
  Menu::CItem* background_ = nullptr;
  Menu::CItem* backButton_ = nullptr;
  Menu::CItemText* regionTitle_ = nullptr;
  Menu::CItemText* levelTitle_ = nullptr;
};
