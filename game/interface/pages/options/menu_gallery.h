#pragma once

#include <array>

#include "game/framework/progress/campaign_sequence.h"
#include "game/interface/menu/kinetic_scroller.h"
#include "game/interface/menu/menu_page.h"

namespace Menu {
class CItemNineGrid;
class CItemText;
}  // namespace Menu

/// One artwork over the whole screen. Its package is loaded only while it is shown.
class ArtworkView {
 public:
  void Bind(Menu::CItemNineGrid& picture) { picture_ = &picture; }
  void Show(int artwork);
  void Release();
  Menu::CItemNineGrid& Picture() const { return *picture_; }

 private:
  Menu::CItemNineGrid* picture_ = nullptr;
  int artwork_ = Tresk::kNoIndex;
};

/// A strip of the artworks, one for each level, which its treasure unlocks. A tap opens the one in the
/// middle.
class CMenuGallery : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;
  void OnHide() override;

 private:
  enum class ViewMode { Browsing, FadingIn, Shown, FadingOut };

  struct ArtworkCard {
    Menu::CItem* item = nullptr;
    Menu::CItem* button = nullptr;
    Menu::CItem* picture = nullptr;
    bool locked = true;
  };

  void ShowCards(Menu::CItem& strip);
  void LayOutStrip(Menu::CItem& strip);
  void WatchPointer();
  bool TappedOpenArtwork() const;
  void UpdateView();
  void UpdateFocus();

  std::array<ArtworkCard, kLevelCount> cards_{};
  int focused_ = Tresk::kNoIndex;
  Menu::CItem* backButton_ = nullptr;
  Menu::CItemText* caption_ = nullptr;
  KineticScroller scroller_;
  ArtworkView view_;
  ViewMode mode_ = ViewMode::Browsing;

  /// The strip's speed when the pointer's button last went down, and up.
  float pressVelocity_ = 0;
  float releaseVelocity_ = 0;
  double pressTime_ = 0;
  float pressDuration_ = 0;
};
