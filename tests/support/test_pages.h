#pragma once

#include <string>
#include <string_view>

#include "game/interface/gui/page_names.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/page.h"
#include "tests/support/test_game.h"

// The pages of a running TestGame, as the player meets them. An item is named by its page and a path such as
// "CONTAINER_BOOK/TEXT", each name of which is sought at any depth below the one before.

namespace Testing {

/// Listed on the main screen, and fully faded in.
bool IsPageShown(std::string_view page);
/// Runs the game until the page is shown and the screen has cleared.
[[nodiscard]] bool WaitForPage(TestGame& game, std::string_view page, double limitSeconds = 60);

/// What a shown page puts on the screen: its items that are visible and draw a sprite's frame, and its texts
/// that are visible and show words from a text bank (the counters' figures are not).
struct PageSight {
  int pictures = 0;
  int texts = 0;
};
/// Nothing when the page is not listed or not shown.
PageSight SightOf(std::string_view page);

/// The page must be listed and have the item.
Menu::CItem& ItemOf(std::string_view page, std::string_view path);
/// Visible, not transparent, and with its centre on the screen.
bool IsOnScreen(std::string_view page, std::string_view path);
/// Where it is drawn, in screen units.
Tresk::Vector2 CentreOf(std::string_view page, std::string_view path);
/// On the half of the HUD's pause tab that is never off the screen, the tab slid in or out.
Tresk::Vector2 PauseTabPoint();
/// What a text item shows, in UTF-8 and in reading order.
std::string TextOf(std::string_view page, std::string_view path);

/// Both move the real pointer to the item's centre, and run frames until the page has reacted.
void HoverItem(TestGame& game, std::string_view page, std::string_view path);
void ClickItem(TestGame& game, std::string_view page, std::string_view path);

}  // namespace Testing
