/*
 * Gives each hero an icon with an arrow that points at them, and decides who needs one now. Update
 * fills the slots with the current hero first, works out each slot's target alpha and place, and
 * then centres the camera button on the first slot. Draw only moves the alphas towards those
 * targets, so it relies on the latest Update.
 */
#include "game/interface/hud/widgets/hero_indicators.h"

#include <algorithm>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/game_renderer.h"

using Tresk::Vector2;

namespace {

constexpr float kAnchorHeight = 2.5f;
constexpr float kAimHeight = 0.75f;
/// Of the screen's height, on all four sides.
constexpr float kScreenMargin = 0.12f;
/// Where the arrow begins, as a part of the icon's radius.
constexpr float kArrowRadius = 0.85f;
constexpr float kOtherHeroAlpha = 0.5f;

HudRect PinBounds() {
  // Screen coordinates run from 0 to 1 on both axes, so the x margin is divided by the aspect: at
  // 1.5 it is 0.08, the same length on screen as 0.12 of the height.
  const Vector2 margin{kScreenMargin / GameRenderer::ScreenAspect(), kScreenMargin};
  return {margin, Vector2{1, 1} - margin};
}

}  // namespace

Vector2 PinInside(const HudRect& bounds, const Vector2& point) {
  if (bounds.Contains(point)) return point;
  const Vector2 half = (bounds.max - bounds.min) * 0.5f;
  const Vector2 centre = bounds.min + half;
  const Vector2 offset = point - centre;
  // Dividing by the larger ratio puts that axis on the border and keeps the direction from the
  // centre. With bounds from 0.1 to 0.9, the point (1.3, 0.7) has the offset (0.8, 0.2) and the
  // ratios 2 and 0.5, and so ends at (0.9, 0.6).
  return centre + offset / std::max(Tresk::AbsF(offset.x / half.x), Tresk::AbsF(offset.y / half.y));
}

void HeroIndicators::HeroIndicator::Place(const Vector2& anchor, const Vector2& aim) const {
  icon->SetScreenPosition(anchor - icon->size * 0.5f);
  icon->RefreshTransform();

  // Unturned, the arrow points left from the middle of its right edge.
  const float direction = Tresk::Atan2F(anchor.y - aim.y, aim.x - anchor.x);
  const float radius = icon->size.x * 0.5f * kArrowRadius;
  const Vector2 foot =
      anchor + Vector2{Tresk::CosF(direction), -Tresk::SinF(direction) * icon->AspectFactor()} * radius;
  // A direction of 0 means rightwards while the unturned arrow points left, hence the half turn.
  pointer->Node().SetRotation(direction + Tresk::Pi);
  pointer->SetScreenPosition(foot - Vector2{pointer->size.x, pointer->size.y * 0.5f});
}

HeroIndicators::HeroIndicators(Menu::CPage& page) {
  Menu::CItem& container = Hud::Container(page, "CONTAINER_PLAYER_LOCATION");
  int number = 0;
  for (HeroIndicator& indicator : indicators_) {
    indicator.icon = &container.Require<Menu::CItemNineGrid>(Numbered("ICON_PLAYER%d", ++number));
    indicator.pointer = &container.Require(Numbered("INDIC_POINTEUR_%d", number));
  }
  locationButton_ = &container.Require("BUTTON_PLAYER_1");
  heroSprites_ = Hud::RequirePortraits(container.Require("SPRITE_BANK"));
}

void HeroIndicators::Update() {
  const int current = Hud::Players().CurrentHeroIndex();
  size_t slot = 0;
  // With hero 1 current among three, the slots hold 1, 0, 2. With nobody current the loop skips no
  // one and fills them from 0.
  if (current != Hero::kNone) Assign(indicators_[slot++], current);
  for (int hero = 0; hero < Hero::kCount; ++hero) {
    if (hero != current) Assign(indicators_[slot++], hero);
  }
  // Must come after Assign, which moves the icon that the button is centred on.
  PlaceLocationButton();
}

void HeroIndicators::Assign(HeroIndicator& indicator, int hero) {
  indicator.icon->CopySprite(*heroSprites_[static_cast<size_t>(hero)]);
  // Set before the early return, so that a hero who needs no mark loses the one from the last
  // Update.
  indicator.alpha = 0;

  const CPlayer* player = Hud::Players().GetHero(hero);
  const bool isCurrent = hero == Hud::Players().CurrentHeroIndex();
  const bool pinned = isCurrent && Game::Manager().IsInState(InLevelState::FreeLook);
  if (!player || !(pinned || player->IsInHideout())) return;

  const Vector2 anchor = Hud::ScreenPointAbove(player->Position(), kAnchorHeight);
  indicator.alpha = isCurrent ? 1 : kOtherHeroAlpha;
  // Only the current hero in free look is pinned; the mark of a hero in a hideout may leave the
  // screen with them.
  indicator.Place(pinned ? PinInside(PinBounds(), anchor) : anchor,
                  Hud::ScreenPointAbove(player->Position(), kAimHeight));
}

void HeroIndicators::PlaceLocationButton() {
  const bool freeLook = Game::Manager().IsInState(InLevelState::FreeLook);
  if (locationButton_->IsVisible() != freeLook) locationButton_->SetVisible(freeLook);
  if (freeLook) {
    locationButton_->SetScreenPosition(indicators_[0].icon->GetScreenCentre() - locationButton_->size * 0.5f);
  }
}

void HeroIndicators::Draw(float step) {
  for (const HeroIndicator& indicator : indicators_) {
    // They fade in, but vanish at once.
    const float fadeStep = indicator.alpha > 0 ? step : 0;
    Hud::FadeTowards(*indicator.icon, indicator.alpha, fadeStep);
    Hud::FadeTowards(*indicator.pointer, indicator.alpha, fadeStep);
  }
}
