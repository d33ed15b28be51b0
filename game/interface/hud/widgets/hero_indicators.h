#pragma once

#include "game/interface/hud/hud_common.h"

/// Marks the heroes who cannot be seen with a portrait and an arrow: those in hideouts, and in free look the
/// current hero, whose mark stays on the screen and carries the button that brings the camera back.
class HeroIndicators {
 public:
  explicit HeroIndicators(Menu::CPage& page);

  void Update();
  void Draw(float step);

 private:
  struct HeroIndicator {
    /// `anchor` is the centre of the icon, and `aim` what the arrow points at.
    void Place(const Tresk::Vector2& anchor, const Tresk::Vector2& aim) const;

    Menu::CItemNineGrid* icon = nullptr;
    Menu::CItem* pointer = nullptr;
    /// 0 while it is not wanted.
    float alpha = 0;
  };

  void Assign(HeroIndicator& indicator, int hero);
  void PlaceLocationButton();

  /// The current hero's comes first.
  std::array<HeroIndicator, Hero::kCount> indicators_;
  Menu::CItem* locationButton_ = nullptr;
  Hud::Portraits heroSprites_{};
};

/// A point outside the rectangle moves towards its centre, as far as its border.
Tresk::Vector2 PinInside(const HudRect& bounds, const Tresk::Vector2& point);
