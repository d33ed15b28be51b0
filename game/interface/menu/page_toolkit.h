#pragma once

#include <string>

namespace Menu {
class CItem;
}

/// Scales the item's node by the screen's aspect over the design's at blend 0, and not at all at blend 1.
void AspectScale(Menu::CItem& item, float blend);

/// Moves the item's alpha by `speed` per second; a speed of 0 gets there at once.
void ApproachAlpha(Menu::CItem& item, float target, float speed, float step);

/// "1:05", and at most "59:59".
std::string FormatTime(float seconds);
