#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math/vector.h"

namespace Menu {
class CItem;
}

/// The visuals of a button that can be used.
inline constexpr std::array<std::string_view, 3> kLiveVisuals = {"BASIC", "CLIC", "SELECT"};

/// 0 on a 4:3 screen, rising to 1 at 16:9.
float ScreenWideness();

/// Whether the player's language is written from right to left.
bool ReadsRightToLeft();

/// Half the size of an item and its middle on the screen, as it was last laid out and with its scale.
Tresk::Vector2 HalfScaledSize(const Menu::CItem& item);
Tresk::Vector2 ScaledCentre(const Menu::CItem& item);

/// Moves the item's left edge to that place on the screen.
void SetScreenX(Menu::CItem& item, float x);

/// Gives one picture the other's frame; nothing happens unless both are pictures.
void CopyPicture(Menu::CItem& target, Menu::CItem& source);

/// Scales the item's node by the screen's aspect over the design's at blend 0, and not at all at blend 1.
void AspectScale(Menu::CItem& item, float blend);

/// Moves the item's alpha by `speed` per second; a speed of 0 gets there at once.
void ApproachAlpha(Menu::CItem& item, float target, float speed, float step);

/// "1:05", and at most "59:59".
std::string FormatTime(float seconds);
