/*
 * Checks buttons, tabs and plain items on small pages written as layout text inside the tests. A
 * test shows a page on a stage, drives it with the pointer, the focus or direct settings, and
 * reads the result from the page or from which child groups are visible. Clicks and state changes
 * need steps of the game to take effect, so steps stand between an action and its check.
 */
#include "game/interface/menu/item_tab.h"
#include "game/interface/menu/menu_page.h"
#include "game/interface/menu/numbered_items.h"
#include "tests/game/interface/page_fixture.h"

namespace {

using namespace Testing;
using Menu::CItemButton;
using Tresk::Key::MouseLeft;

// A and B share the parent ROW while C stands outside it, which the tests of siblings, sounds and
// searches rely on. The loop puts the tabs at x 300 and 600.
constexpr std::string_view kControls = R"(piece Control button
  for $name BASIC SELECT CLIC GRAY SWITCH HIGHLIGHT
    group $name
page p
  group ROW
    Control A  100 100 200 100
    Control B  400 100 200 100
  Control C  700 100 200 100
  for $n 1 2
    tab TAB_$n  $n*300 400 200 100
      group BASIC
      group CLIC)";

/// The names of the item's visible children.
std::string Visuals(std::string_view path) {
  std::string names;
  for (const Menu::CItem* child : ItemOf("p", path).Children()) {
    if (child->IsVisible()) names.append(names.empty() ? "" : " ").append(child->Name());
  }
  return names;
}

CItemButton& Button(std::string_view path) { return *ItemOf("p", path).As<CItemButton>(); }

TEST(Button, ShowsItsStateAndClicksOnlyWhenReleasedOverItself) {
  PageStage game;
  Menu::CPage& page = game.Show(kControls);
  EXPECT_EQ(Visuals("A"), "BASIC");
  HoverItem(game, "p", "A");
  EXPECT_EQ(Visuals("A"), "SELECT");
  SetKey(MouseLeft, true);
  game.Step(3);
  EXPECT_EQ(Visuals("A"), "CLIC HIGHLIGHT");
  EXPECT_EQ(page.HeldItem(), &Button("A"));

  // The press began on A and ends over B, so it counts as a click on neither.
  HoverItem(game, "p", "B");
  SetKey(MouseLeft, false);
  game.Step();
  EXPECT_EQ(page.ClickedItem(), nullptr);

  TapKey(MouseLeft);
  // A click is reported for a single step: it is there after these two and gone after the next.
  game.Step(2);
  EXPECT_EQ(page.ClickedItem(), &Button("B"));
  game.Step();
  EXPECT_EQ(page.ClickedItem(), nullptr);
}

TEST(Button, ADisabledOneIsGreyIgnoresClicksAndHandsOnTheFocus) {
  PageStage game;
  Menu::CPage& page = game.Show(kControls);
  page.SetFocusedItem(&Button("A"));
  Button("A").neighbours[2] = &Button("C");
  Button("A").SetEnabled(false);
  ClickItem(game, "p", "A");
  EXPECT_EQ(Visuals("A"), "GRAY");
  EXPECT_EQ(page.FocusedItem(), &Button("C"));
}

TEST(Button, SiblingsSwitchEachOtherOffAndTogglesAndLatchesKeepTheirState) {
  PageStage game;
  game.Show(kControls);
  Button("A").latch = true;
  Button("C").toggle = true;
  ClickItem(game, "p", "A");
  // C is not in ROW, so clicking it leaves A switched on, while the click on B switches A off. C,
  // as a toggle, changes only by its own clicks.
  ClickItem(game, "p", "C");
  EXPECT_EQ(Visuals("A"), "CLIC SWITCH");
  ClickItem(game, "p", "B");
  EXPECT_EQ(Visuals("A"), "BASIC");
  EXPECT_TRUE(Button("C").IsSwitched());
  ClickItem(game, "p", "C");
  EXPECT_FALSE(Button("C").IsSwitched());
}

TEST(Button, TakesTheMostSpecificSound) {
  PageStage game;
  game.Show(kControls);
  ButtonSounds& sounds = Game::Gui().Sounds();
  sounds.Set(SoundRegistry::ParentOfButton, "ROW", "row");
  // This entry is for page q, so A on page p falls back to its parent's sound. B's own entry beats
  // the parent's, and the later of its two wins. C has neither and gets the default.
  sounds.Set(SoundRegistry::Button, "A", "elsewhere", "q");
  sounds.Set(SoundRegistry::Button, "B", "replaced", "p");
  sounds.Set(SoundRegistry::Button, "B", "here", "p");
  EXPECT_EQ(sounds.SoundOf(Button("A")), "row");
  EXPECT_EQ(sounds.SoundOf(Button("B")), "here");
  EXPECT_EQ(sounds.SoundOf(Button("C")), ButtonSound::kStay);
}

TEST(Tab, OneOfItsSiblingsIsSelectedByPointerOrFocus) {
  PageStage game;
  Menu::CPage& page = game.Show(kControls);
  ClickItem(game, "p", "TAB_1");
  EXPECT_EQ(Visuals("TAB_1") + " " + Visuals("TAB_2"), "CLIC BASIC");
  page.SetFocusedItem(&ItemOf("p", "TAB_2"));
  game.Step();
  EXPECT_EQ(Visuals("TAB_1") + " " + Visuals("TAB_2"), "BASIC CLIC");
}

TEST(Item, IsFoundDepthFirstOrAmongDirectChildren) {
  PageStage game;
  Menu::CItem& root = game.Show(kControls).Root();
  EXPECT_EQ(root.FindChild("A"), nullptr);
  EXPECT_EQ(root.Find("basic")->Parent()->Name(), "A");
  bool passed = false;
  EXPECT_EQ(root.FindNextByHash(HashName("BASIC"), *root.Find("BASIC"), passed)->Parent()->Name(), "B");

  // The array starts out full of root, so the null expected in its third place shows that a
  // missing TAB_3 clears the entry.
  std::array<Menu::CItem*, 3> tabs{&root, &root, &root};
  FindNumberedItems(tabs, root, "TAB_%d", 9);
  EXPECT_THAT(tabs, testing::ElementsAre(root.Find("TAB_1"), root.Find("TAB_2"), nullptr));
  EXPECT_EQ(HashName("A"), 0xCA2E9442);
}

TEST(Item, ALayoutsScaleIsFoldedIntoPositionsAndSizes) {
  PageStage game;
  game.Show("page p\n group A 100 100 200 100 scale=2 pivot=100,50\n  group B 10 20 30 40");
  // Scaling A by 2 about its pivot moves its corner to 200 - 2 * 100 = 0 and 150 - 2 * 50 = 50. B
  // then lies at 0 + 2 * 10 = 20 and 50 + 2 * 20 = 90, and its size doubles.
  const Menu::CItem& item = ItemOf("p", "B");
  EXPECT_THAT(item.GetScreenPosition(), IsAtPixel(20, 90));
  EXPECT_THAT(item.size, IsAtPixel(60, 80));
  EXPECT_EQ(item.Node().worldScale, (Tresk::Vector2{1, 1}));
}

TEST(Item, AnchorsKeepTheirDistancesOnANarrowerScreen) {
  constexpr Tresk::Vector2 kScreen{960, 720};
  PageStage game({.windowSize = {960, 720}});
  Game::Gui().RegisterPage("p", MakePage<CMenuPage>);
  game.Show(R"(page p
  group LEFT    40 10 200 100    anchor=left
  group RIGHT   1040 10 200 100  anchor=right
    group INNER  150 20 40 40
  group BOTH    40 10 1200 100   anchor=left,right
  group CRUSHED 600 10 80 100    anchor=left,right
  group CENTRE  700 10 200 100   anchor=centre
  group FREE    220 10 200 100
  group A_PROPORTIONAL     400 10 200 100
  group A_CONSTRAINT_ON_Y  40 10 200 0  anchor=left)");
  // The layout is written for a width of 1280. RIGHT keeps its gap of 40, so its x is 960 - 40 -
  // 200 = 720. CRUSHED would be 960 - 600 - 600 wide and stops at 0. FREE keeps its width and
  // scales its centre: 320 * 0.75 - 100 = 140. A_PROPORTIONAL scales its width too.
  const struct {
    const char* name;
    float x, y, width, height;
  } expected[] = {
      {"LEFT", 40, 10, 200, 100},
      {"RIGHT", 720, 10, 200, 100},
      {"INNER", 870, 30, 40, 40},
      {"BOTH", 40, 10, 880, 100},
      {"CRUSHED", 600, 10, 0, 100},
      {"CENTRE", 540, 10, 200, 100},
      {"FREE", 140, 10, 200, 100},
      {"A_PROPORTIONAL", 300, 10, 150, 100},
      {"A_CONSTRAINT_ON_Y", 40, 10, 200, 0},
  };
  for (const auto& [name, x, y, width, height] : expected) {
    EXPECT_THAT(ItemOf("p", name).GetScreenPosition(), IsAtPixel(x, y, kScreen)) << name;
    EXPECT_THAT(ItemOf("p", name).size, IsAtPixel(width, height, kScreen)) << name;
  }
}

}  // namespace
