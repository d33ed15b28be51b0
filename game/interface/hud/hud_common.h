#pragma once

#include <array>
#include <string_view>

#include "engine/core/math/vector.h"
#include "game/actors/heroes/hero_types.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"

// What the HUD's widgets share. A widget finds its items when it is constructed, and must not outlive them.

class CPlayerManager;

/// How much of the HUD there is to see and to use in this frame.
struct HudVisibility {
  float alpha = 0;
  bool takesInput = false;
};

/// From the top left corner to the bottom right one, edges included.
struct HudRect {
  static HudRect Of(const Menu::CItem& item);

  bool Contains(const Tresk::Vector2& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const HudRect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }

  Tresk::Vector2 min;
  Tresk::Vector2 max;
};

namespace Hud {

/// The items that hold the heroes' portraits, by hero.
using Portraits = std::array<Menu::CItemNineGrid*, Hero::kCount>;

/// A child of the page's root.
Menu::CItem& Container(Menu::CPage& page, std::string_view name);
Portraits RequirePortraits(Menu::CItem& parent);

/// For the pictures of other machines' buttons, which a layout may or may not have.
void HideIfPresent(Menu::CItem& parent, std::string_view name);

/// Moves the alpha by 1 in a second, and all the way in a frame that takes no time.
void FadeTowards(Menu::CItem& item, float alpha, float step);
/// Puts the middle of the item's bottom edge on the point.
void StandOn(Menu::CItem& item, const Tresk::Vector2& point);
/// Where the game's camera sees the point that lies `height` above a position.
Tresk::Vector2 ScreenPointAbove(const Tresk::Vector3& position, float height);

/// Whether the level being played has at least that number, from 1; true as well outside a level.
bool IsUnlocked(int firstLevel);
CPlayerManager& Players();

}  // namespace Hud
