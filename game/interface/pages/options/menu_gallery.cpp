/*
 * Shows the artworks as a strip of cards that snaps to the middle, and opens an unlocked one over
 * the whole screen. OnShow fills the cards from the profile, then lays them out and gives the
 * scroller a snap point for each. In OnActive the pointer is sampled before the scroller moves,
 * and the view then decides from that sample and the focus of the previous frame. ArtworkView
 * keeps at most one picture package loaded.
 */
#include "game/interface/pages/options/menu_gallery.h"

#include "engine/core/time/time_globals.h"
#include "engine/graphics/device/texture.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/assets.h"
#include "game/framework/resources/resource_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/menu/pointer_queries.h"
#include "game/interface/pages/card_strip.h"

using Menu::CItem;

namespace {

/// The wall reaches past both ends of the strip.
constexpr int kWallsBefore = 2;
// Counted from place -2, the walls stand at places -2 to 30.
constexpr size_t kWallCount = 33;
constexpr float kDamping = 0.95f;
constexpr float kLongestTap = 0.25f;
constexpr float kFlingSpeed = 0.1f;
constexpr float kViewFadeSpeed = 4;

void MoveToX(CItem& item, float x) { item.SetPosition({x, item.GetPosition().y}); }

}  // namespace

// Releasing first keeps two packages from being held at once. The load is synchronous because the
// texture is fetched right after it.
void ArtworkView::Show(int artwork) {
  Release();
  Game::Resources().LoadPackageSync(Package::kFirstGalleryPicture + artwork);
  artwork_ = artwork;
  picture_->Sprite().customTexture = TextureAsset(Asset::kFirstGalleryPicture + artwork).Get();
  picture_->Sprite().uv = {};
}

// The sprite lets go of its texture before the package that holds it is unloaded. With no artwork
// loaded this only clears the sprite, so it may be called repeatedly, but Bind must have come
// first.
void ArtworkView::Release() {
  picture_->Sprite().customTexture = nullptr;
  if (artwork_ != Tresk::kNoIndex) Game::Resources().UnloadPackage(Package::kFirstGalleryPicture + artwork_);
  artwork_ = Tresk::kNoIndex;
}

void CMenuGallery::OnShow() {
  CMenuPage::OnShow();
  CItem& fixed = Root().RequireChild("CONTAINER_FIXED");
  backButton_ = &fixed.Require("BUTTON_BACK");
  fixed.Require("CONTAINER_RIGHT").Require("PICTO_MABLETTE").SetVisible(false);
  caption_ = &Root().RequireChild("CONTAINER_TOP").Require<Menu::CItemText>("TEXT");
  view_.Bind(Root().RequireChild<Menu::CItemNineGrid>("IMAGE_FULLSCREEN_CONSTRAINT_ON_Y"));
  view_.Release();
  view_.Picture().SetAlpha(0);
  mode_ = ViewMode::Browsing;
  pressVelocity_ = releaseVelocity_ = pressDuration_ = 0;

  CItem& strip = Root().RequireChild("CONTAINER_MOVABLE");
  ShowCards(strip);
  LayOutStrip(strip);
  UpdateFocus();
  UpdateActive();
  BindPointer(cards_.front().button, backButton_);
}

// Levels count from 0 and item names from 1: level 0 uses IMAGE_1 and BG_1. A locked card takes
// the shared BG_LOCK picture instead of its own.
void CMenuGallery::ShowCards(CItem& strip) {
  CItem& sprites = Root().RequireChild("CONTAINER_SPRITES");
  for (int i = 0; i < kLevelCount; ++i) {
    CItem& item = strip.Require(Numbered("IMAGE_%d", i + 1));
    CItem& button = item.Require("BUTTON_IMAGE");
    const bool locked = (Game::Profile().progress.objectives[i] & Objective::kBonusFound) == 0;
    cards_[i] = {&item, &button, &button.Require("IMAGE"), locked};
    item.Require<Menu::CItemText>("TEXT").SetString(std::to_string(i + 1) + "/" +
                                                    std::to_string(kLevelCount));
    item.Require("PICTO_LOCK").SetVisible(locked);
    CopyPicture(*cards_[i].picture, sprites.Require(locked ? "BG_LOCK" : Numbered("BG_%d", i + 1)));
  }
}

// Places are one wall width apart and place 0 is centred at 0.5. With walls 0.4 wide, card 3 is
// centred at 1.7 and the first wall stands at -0.3. Cards are moved back by half their width to
// sit on that centre. ShowCards must have filled the cards before this.
void CMenuGallery::LayOutStrip(CItem& strip) {
  const auto walls = RequireNumbered<kWallCount>(strip, "MURAILLE_%d");
  const float spacing = walls.front()->size.x;
  const auto xOf = [spacing](int place) { return static_cast<float>(place) * spacing + 0.5f; };
  int place = -kWallsBefore;
  for (CItem* wall : walls) MoveToX(*wall, xOf(place++));
  for (int i = 0; i < kLevelCount; ++i) MoveToX(*cards_[i].item, xOf(i) - cards_[i].item->size.x / 2);
  strip.SetSize({xOf(kLevelCount - 1) + 0.5f, 1});
  RefreshTransforms();

  scroller_.Bind(strip, strip);
  scroller_.damping = {kDamping, kDamping};
  scroller_.snapAnchor = {0.5f, cards_.front().picture->size.y};
  // Subtracting the scroller's position makes the points relative to the strip, whatever its
  // scroll at this moment.
  for (const ArtworkCard& card : cards_)
    scroller_.snapPoints.PushBack(PivotPoint(*card.picture) - scroller_.position);
}

void CMenuGallery::OnActive() {
  if (mode_ == ViewMode::Browsing && WasClicked(backButton_)) GoTo(PageName::kOptions);
  WatchPointer();
  scroller_.Update();
  UpdateView();
  UpdateFocus();
  UpdateActive();
}

void CMenuGallery::OnHide() {
  view_.Release();
  CMenuPage::OnHide();
}

// The speed at the press is kept because a press may catch a strip in motion; that stops the strip
// and must not open a card.
void CMenuGallery::WatchPointer() {
  if (PointerPressed()) {
    pressVelocity_ = scroller_.velocity.x;
    pressTime_ = Tresk::TimeGlobals::Elapsed();
    pressDuration_ = 0;
  }
  if (PointerHeld()) pressDuration_ = static_cast<float>(Tresk::TimeGlobals::Elapsed() - pressTime_);
  if (PointerReleased()) releaseVelocity_ = scroller_.velocity.x;
}

// The index is tested before it is used on the cards, as there may be no focused card. The tap
// must also land on the picture itself.
bool CMenuGallery::TappedOpenArtwork() const {
  const bool atRest =
      Tresk::AbsF(pressVelocity_) < kFlingSpeed && Tresk::AbsF(releaseVelocity_) < kFlingSpeed;
  return atRest && focused_ != Tresk::kNoIndex && !cards_[focused_].locked &&
         cards_[focused_].picture->HitTest(PointerPosition());
}

// Runs the cycle Browsing, FadingIn, Shown, FadingOut and back. Taps during either fade are
// ignored, while in Shown a tap anywhere closes the picture.
void CMenuGallery::UpdateView() {
  const bool tapped = PointerReleased() && pressDuration_ < kLongestTap;
  CItem& picture = view_.Picture();
  switch (mode_) {
    case ViewMode::Browsing:
      if (!tapped || !TappedOpenArtwork()) break;
      view_.Show(focused_);
      mode_ = ViewMode::FadingIn;
      break;
    case ViewMode::FadingIn:
      ApproachAlpha(picture, 1, kViewFadeSpeed, FrameTime());
      // The exact comparison relies on the fade landing on 1, not just near it.
      if (picture.Alpha() == 1) mode_ = ViewMode::Shown;
      break;
    case ViewMode::Shown:
      if (tapped) mode_ = ViewMode::FadingOut;
      break;
    case ViewMode::FadingOut:
      ApproachAlpha(picture, 0, kViewFadeSpeed, FrameTime());
      if (picture.Alpha() > 0) break;
      // The texture is dropped only once the picture is invisible, so it never vanishes in
      // mid-fade.
      view_.Release();
      mode_ = ViewMode::Browsing;
      BindPointer(focused_ != Tresk::kNoIndex ? cards_[focused_].button : backButton_, backButton_);
      break;
  }
}

// The caption's row is given as an offset from the first artwork's name, so the order of the names
// has to match the order of the levels.
void CMenuGallery::UpdateFocus() {
  CardFocus focus;
  for (int i = 0; i < kLevelCount; ++i) focus.Weigh(i, *cards_[i].item, *cards_[i].picture);
  focused_ = focus.index;
  caption_->SetTextEntry(CommonRowAfter("ARTWORK_01_NAME", focused_));
  caption_->SetAlpha(focus.alpha);
}
