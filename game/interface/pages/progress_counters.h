#pragma once

namespace Menu {
class CItem;
}

/// Writes the treasures and the compass marks of the whole campaign into the "TEXT" of two counters.
void ShowProgressCounters(Menu::CItem& book, Menu::CItem& compass);
