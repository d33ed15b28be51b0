/*
 * Looks into the menu pages of the running game, so that tests can wait for a page, read its texts
 * and click its items. Items are addressed by page name and a slash-separated path, which ItemOf
 * resolves for the other functions. Those that take a TestGame run frames; the rest only inspect
 * the current state.
 */
#include "tests/support/test_pages.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_text.h"
#include "game/framework/services/fade_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/item_text.h"
#include "host/system/fatal_error.h"

namespace Testing {
namespace {

// Takes one to three bytes: 0xE9 needs one trailing byte and becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, char16_t unit) {
  const int trailing = unit < 0x80 ? 0 : unit < 0x800 ? 1 : 2;
  constexpr int kLeadMarks[] = {0x00, 0xC0, 0xE0};
  text += static_cast<char>(kLeadMarks[trailing] | unit >> 6 * trailing);
  for (int i = trailing; i-- > 0;) text += static_cast<char>(0x80 | (unit >> 6 * i & 0x3F));
}

}  // namespace

bool IsPageShown(std::string_view page) { return Game::Gui().MainLayer().IsPageShown(page); }

bool WaitForPage(TestGame& game, std::string_view page, double limitSeconds) {
  return game.RunUntil([page] { return IsPageShown(page) && Game::Fade().Main().Level() == 0; },
                       limitSeconds);
}

// A page that is missing or not shown gives the sight's initial values. Items that are hidden or
// fully transparent are skipped, and a text counts only if its row has a key and shows something.
PageSight SightOf(std::string_view page) {
  const Menu::CPage* found = Game::Gui().MainLayer().FindPage(page);
  PageSight sight;
  if (!found || !IsPageShown(page)) return sight;
  for (const auto& item : found->Items()) {
    const Tresk::UINode& node = item->Node();
    if (!node.Has(Tresk::UINodeShown) || node.worldColor.a <= 0) continue;
    if (node.type == Tresk::UINodeType::Sprite && static_cast<const Tresk::UISprite&>(node).CurrentFrame())
      ++sight.pictures;
    if (const auto* text = item->As<Menu::CItemText>()) {
      const Tresk::TextEntry* row = text->Text().entry;
      sight.texts += row && !row->key.empty() && !row->Shown().View().empty();
    }
  }
  return sight;
}

Menu::CItem& ItemOf(std::string_view page, std::string_view path) {
  const Menu::CPage* found = Game::Gui().MainLayer().FindPage(page);
  if (!found || !found->IsBuilt())
    Host::FatalError("The page \"%s\" is not listed.", std::string(page).c_str());
  Menu::CItem* item = &found->Root();
  // "A/B" finds A under the root, then B under A; an empty path gives the root itself. After the
  // last part, `end` is the path's size, so `start` passes it and the loop ends.
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    item = &item->Require(path.substr(start, end - start));
    start = end + 1;
  }
  return *item;
}

// Only the centre has to lie on the screen, edges included, so an item may be partly cut off.
bool IsOnScreen(std::string_view page, std::string_view path) {
  const Tresk::UINode& node = ItemOf(page, path).Node();
  const auto [x, y] = CentreOf(page, path);
  return node.Has(Tresk::UINodeShown) && node.worldColor.a > 0 && x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

Tresk::Vector2 CentreOf(std::string_view page, std::string_view path) {
  const Menu::CItem& item = ItemOf(page, path);
  const Tresk::UICorners corners = item.Node().GetCorners();
  const Tresk::Vector2 centre = (corners.topLeft + corners.bottomRight) / 2;
  // Only y needs converting, by the item's own aspect factor, to give the coordinates that
  // MovePointer takes.
  return {centre.x, Tresk::UIToScreenY(centre.y, item.AspectFactor())};
}

Tresk::Vector2 PauseTabPoint() { return CentreOf(PageName::kHud, "BUTTON_SLIDE") + Tresk::Vector2{0.02f, 0}; }

// Gives an empty string when the item has no row. Empty slots are left out of the result.
std::string TextOf(std::string_view page, std::string_view path) {
  Menu::CItem& item = ItemOf(page, path);
  const Tresk::TextEntry* row = item.Require<Menu::CItemText>(item.Name()).Text().entry;
  std::string text;
  for (const char16_t unit : row ? row->Shown().View() : u"") {
    if (unit != Tresk::TextString::kEmptySlot) AppendUtf8(text, unit);
  }
  return text;
}

void HoverItem(TestGame& game, std::string_view page, std::string_view path) {
  MovePointer(CentreOf(page, path));
  game.Step(2);
}

void ClickItem(TestGame& game, std::string_view page, std::string_view path) {
  // A hidden item fails the test but does not stop it: the click still follows.
  EXPECT_TRUE(IsOnScreen(page, path)) << path << " cannot be seen on " << page;
  game.Click(CentreOf(page, path));
}

}  // namespace Testing
