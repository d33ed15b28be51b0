/*
 * Follows a page layout through its life: source text is compiled to a LayoutDescription, written
 * as bytes, decoded again and shown by the running game. Some cases build the bytes by hand from
 * small records, so that the decoder is tested apart from the writer; others start from
 * EveryKindOfRecord and damage it or mix in items of unknown kinds. The last two cases test the
 * source language by itself, through the items it yields and the line it blames for a mistake.
 */
#include "game/framework/play/game_manager.h"
#include "tests/game/interface/page_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/paths.h"
#include "tests/support/test_level.h"

namespace {

using namespace Testing;
using Authoring::Bytes;
using testing::HasSubstr;

/// A frame of the sprite sets that the game loads for its fade pages.
constexpr std::string_view kLoadedFrame = "fade/solid@4x4";

// Item 0 of a section is the page itself, so B is 1, BASIC 2, T 3 and the text 4. The fields set
// below go by these indexes, which a new line in the source would shift.
LayoutDescription EveryKindOfRecord() {
  LayoutDescription layout = CompileLayout(R"(page p
  button B  10 20 300 40  anchor=left,bottom scale=2,3 pivot=5,6 turn=90
    picture BASIC  sprite=solid color=#FF000080
  tab T
    text -  font=big size=20 align=right
page q)");
  layout.spriteSets = {"sprites/missing#set"};
  layout.sections[0].items[2].sprite = kLoadedFrame;
  layout.sections[0].items[4].textId = "PLAY";
  layout.sections[0].items[3].lateLook = LayoutLook{{1, 1}, {}, 1, Tresk::Color::Black};
  return layout;
}

Bytes Join(std::initializer_list<Bytes> records) {
  Bytes file;
  for (const Bytes& record : records) file.insert(file.end(), record.begin(), record.end());
  return file;
}

// A record is a 16-bit kind, a 16-bit length and that many bytes, low byte first: here kind 5 and
// 2 bytes, 6 in all. The offsets expected of refused files are sums of such sizes.
const Bytes kPage = {5, 0, 2, 0, 'p', 0};
// The bytes 00 05 and D0 02 read as 0x0500 and 0x02D0, a page of 1280 by 720.
const Bytes kDesignSize = {6, 0, 4, 0, 0x00, 0x05, 0xD0, 0x02};
// Opens an item of kind 1, with 0xFFFF for no name. The property records after it belong to it
// until kEndItem closes it.
const Bytes kUnnamedText = {7, 0, 4, 0, 1, 0, 0xFF, 0xFF};
/// The parent 7, a size of 1 by 2, at (-2, 0).
const Bytes kEndItem = {11, 0, 20, 0, 7, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0xC0, 0, 0, 0, 0};
const Bytes kEnd = {17, 0, 0, 0};

/// An item of a kind that the game does not know, with a record of every kind that an item can have; its
/// sprite is in no set, and a style is for texts only.
LayoutItem UnknownItem(uint16_t kind) {
  LayoutItem item;
  item.kind = static_cast<ItemKind>(kind);
  item.name = "UNKNOWN";
  item.parent = 0;
  item.position = {10, 10};
  item.size = {100, 50};
  item.look = {.scale = {2, 2}, .pivot = {1, 1}, .rotation = 1, .color = Tresk::Color::Black};
  item.lateLook = LayoutLook{.scale = {2, 2}, .pivot = {1, 1}, .rotation = 2, .color = {}};
  item.anchors = AnchorFlags::kRight;
  item.sprite = "nowhere@4x4";
  item.style = LayoutTextStyle{.color = 0xFF0000FF, .size = 20, .font = "", .alignH = 1, .alignV = 0};
  item.textId = "PLAY";
  return item;
}

/// The same layout with items of that kind first in the page, just before the item `before`, and last.
/// The indexes of the parents stay as they are, since the game does not count the items it leaves out.
LayoutDescription WithUnknownItems(LayoutDescription layout, std::string_view page, std::string_view before,
                                   uint16_t kind) {
  std::vector<LayoutItem>& items = std::ranges::find(layout.sections, page, &LayoutSection::name)->items;
  // An index and not an iterator, since push_back may move the items. Inserting from the back to
  // the front keeps it right: before T it is 3, and the unknown items end up at 0, 4 and 7 of
  // eight.
  const auto at = std::ranges::find(items, before, &LayoutItem::name) - items.begin();
  items.push_back(UnknownItem(kind));
  items.insert(items.begin() + at, UnknownItem(kind));
  items.insert(items.begin(), UnknownItem(kind));
  return layout;
}

TEST(Layout, DecodesBytesWrittenByHand) {
  // A record of unknown kind is stepped over by its length, 3 bytes here.
  const Bytes unknown = {99, 0, 3, 0, 1, 2, 3};
  // The colour 0x04030201, the float 0x41A00000, which is 20, no font, and two alignments read as
  // signed bytes, so that 0xFF is -1.
  const Bytes style = {9, 0, 12, 0, 1, 2, 3, 4, 0, 0, 0xA0, 0x41, 0xFF, 0xFF, 1, 0xFF};
  const auto layout =
      DecodeLayout(Join({kPage, kDesignSize, unknown, kUnnamedText, style, kEndItem, kEnd}), "");
  ASSERT_TRUE(layout);
  const LayoutSection& section = layout->sections.at(0);
  EXPECT_EQ(section.designWidth, 1280);
  const LayoutItem& item = section.items.at(0);
  // The record asks for parent 7 on a page of one item, and such an index counts as no parent.
  EXPECT_EQ(item.parent, LayoutItem::kNoParent);
  EXPECT_EQ(item.size, (Tresk::Vector2{1, 2}));
  EXPECT_EQ(item.position, (Tresk::Vector2{-2, 0}));
  EXPECT_EQ(item.style, (LayoutTextStyle{0x04030201, 20, "", 1, -1}));
}

TEST(Layout, ReadsBackWhatWasWritten) {
  EXPECT_EQ(DecodeLayout(Authoring::WriteLayout(EveryKindOfRecord()), ""), EveryKindOfRecord());
}

TEST(Layout, SaysWhereAndWhyAFileIsRefused) {
  // Offsets point at the record at fault: after 6 bytes of kPage and 8 of kDesignSize, the stray
  // kEndItem stands at 14. At 36 (6 + 8 + 8 + 6 + 8) an item of the unknown kind 5 was left open
  // on the page before, and must not take in a property of the next page.
  const std::pair<Bytes, const char*> cases[] = {
      {kPage, "offset 6: the file is cut off"},
      {Join({{5, 0, 1, 0, 'p'}, kEnd}), "offset 0: the record is too short"},
      {Join({{1, 0, 2, 0, 's', 0}, kEnd}), "has no '#'"},
      {Join({kPage, {6, 0, 4, 0, 0, 0, 1, 0}, kEnd}), "design size is 0"},
      {Join({kPage, kUnnamedText, kEndItem, kEnd}), "no design size"},
      {Join({kPage, kDesignSize, kEndItem, kEnd}), "offset 14: a property stands outside an item"},
      {Join({kPage, kDesignSize, {7, 0, 4, 0, 5, 0, 0xFF, 0xFF}, kPage, kDesignSize, kEndItem, kEnd}),
       "offset 36: a property stands outside an item"},
      {Join({kPage, {7, 0, 4, 0, 1, 0, 0, 0}, kEnd}), "name index"},
      {Join({kPage, kUnnamedText, {8, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF}, kEnd}), "only a nine-grid"},
  };
  for (const auto& [file, complaint] : cases) {
    const LogCapture log;
    EXPECT_FALSE(DecodeLayout(file, "bad.icd"));
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("bad.icd"), HasSubstr(complaint)));
  }
}

TEST(Layout, AnItemOfAnUnknownKindIsLeftOutWithItsRecords) {
  for (const uint16_t kind : {uint16_t{5}, uint16_t{6}, uint16_t{0xFFFF}}) {
    SCOPED_TRACE(kind);
    const LayoutDescription file = WithUnknownItems(EveryKindOfRecord(), "p", "T", kind);
    // Equality also shows that no name, style or text of a dropped item rubs off on its
    // neighbours.
    EXPECT_EQ(DecodeLayout(Authoring::WriteLayout(file), ""), EveryKindOfRecord());
  }
}

TEST(Layout, APageThatShowsAFrameOfNoLoadedSetIsRefused) {
  PageStage game;
  LayoutDescription layout = CompileLayout("page p\n picture A 0 0 10 10");
  // Set after the compile, because the compiler itself stops at a sprite that it does not know.
  layout.sections[0].items[1].sprite = "nowhere@4x4";
  game.Overlay().Write("test.icd", Authoring::WriteLayout(layout));
  const LayoutLoading loading = MainLayer().LoadLayout(PageStage::kPackage, 0);
  EXPECT_FALSE(loading.loaded);
  EXPECT_THAT(
      loading.refusal.Text(),
      testing::MatchesRegex("\"[^\"]*fade_ms_ss.icd\" or \"[^\"]*hud_ms_ss.icd\" is damaged: the frame "
                            "\"nowhere@4x4\", which the page \"p\" of \"test.icd\" shows, is in none of "
                            "the sprite sets that they name. Cannot load the interface's pictures."));
  EXPECT_FALSE(MainLayer().FindPage("p"));

  layout.sections[0].items[1].sprite = kLoadedFrame;
  ASSERT_TRUE(game.Load(Authoring::WriteLayout(layout)));
  ASSERT_TRUE(MainLayer().ShowPage("p", 0));
  game.Step();
  EXPECT_EQ(SightOf("p").pictures, 1);
}

TEST(Layout, DamagedFilesAreRefusedOrCanBeShown) {
  PageStage game;
  const Bytes file = Authoring::WriteLayout(EveryKindOfRecord());
  const DamageTally tally = RunDamageTest(file, [&](std::span<const uint8_t> bytes) {
    const bool loaded = game.Load(bytes);
    // A refused file must leave no page behind. A loaded one may still lack p, since the damage
    // can hit its name, so a frame is run only if the page could be shown.
    EXPECT_TRUE(loaded || !MainLayer().FindPage("p"));
    if (MainLayer().ShowPage("p", 0)) game.Step();
    // A path is loaded only once, so without this the later damaged files would go unread.
    MainLayer().UnloadLayout(PageStage::kPackage);
    return loaded;
  });
  EXPECT_GE(tally.refused, static_cast<int>(file.size()));
}

TEST(Layout, LoadsOncePerPathAndNotWithoutItsFile) {
  PageStage game;
  const LogCapture log;
  EXPECT_FALSE(MainLayer().LoadLayout("nowhere.rcb", 0).loaded);
  game.Load("page first");
  game.Load("page second");
  // The second load of the same path keeps the first layout. Names are found whatever their case.
  EXPECT_TRUE(MainLayer().FindPage("FIRST"));
  EXPECT_FALSE(MainLayer().ShowPage("second", 0));
}

TEST(Layout, AMissingRequiredItemIsNamedWithItsPageAndFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PageStage game;
  Menu::CItem& root = game.Show("page p\n group BOX\n  group TEXT").Root();
  // TEXT is a grandchild of the root: RequireChild looks at direct children and misses it, while
  // Require finds it deeper down and objects that it is a group.
  EXPECT_DEATH(root.RequireChild("TEXT"), "\"test.icd\" is damaged: .*page \"p\".*\"TEXT\".*missing");
  EXPECT_DEATH(root.Require<Menu::CItemText>("TEXT"), "\"test.icd\" is damaged: .*\"TEXT\".*wrong kind");
}

constexpr std::string_view kHudLayout = "assets/interface/hd_platforms/hud_ms/hud_ms.icd";

constexpr std::string_view kRoom = R"(
  ###########
  #.........#
  #.1.....a.#
  #.2.3.*.*.#
  ###########)";

TEST(Layout, AnItemOfAnUnknownKindLeavesTheHudWholeAndWorking) {
  PageSight intact;
  {
    TestLevel level(kRoom);
    level.RunFor(1);
    intact = SightOf(PageName::kHud);
  }
  const LayoutDescription hud =
      DecodeLayout(Authoring::LoadFile(BuildPath("data/" + std::string(kHudLayout))), kHudLayout).value();
  TestLevel level(kRoom, {.prepare = [&](TestGame& game) {
                    // Stands in the overlay under the path of the game's own file, so that the
                    // level loads this one instead.
                    game.Overlay().Write(
                        std::string(kHudLayout),
                        Authoring::WriteLayout(WithUnknownItems(hud, PageName::kHud, "BUTTON_SLIDE", 5)));
                  }});
  level.RunFor(1);
  EXPECT_EQ(SightOf(PageName::kHud).pictures, intact.pictures);
  EXPECT_EQ(SightOf(PageName::kHud).texts, intact.texts);

  level.Click(PauseTabPoint());
  level.RunFor(1.1);
  EXPECT_TRUE(Game::Manager().IsPausedFor(PauseReason::Menu));
  EXPECT_TRUE(IsOnScreen(PageName::kHud, "BUTTON_RESTART"));
  level.Click(PauseTabPoint());
  level.RunFor(1.1);
  EXPECT_FALSE(Game::Manager().IsPausedFor(PauseReason::Menu));
}

TEST(LayoutSource, ExpandsPiecesLoopsAndFormulas) {
  const std::vector<LayoutItem> items = CompileLayout(R"(let $gap 10
piece Twice group $inset=5 anchor=left
  for $side A B
    group $side  $inset 0 W/2 H
      content
page p
  for $n,$i 09..10
    Twice BOX_$n  mid $i*(h+$gap) 200 50  inset=$n
      text T  W-w 0 20 H)")
                                            .sections.at(0)
                                            .items;
  // The page itself, and for each of two rounds the box and, for each side, a group with its text:
  // 1 + 2 * 5.
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[1].name, "BOX_09");
  // In the second round $i is 1: mid gives (1280 - 200) / 2 = 540, and $i*(h+$gap) gives 1 * (50 +
  // 10) = 60.
  EXPECT_EQ(items[6].position, (Tresk::Vector2{540, 60}));
  EXPECT_EQ(items[6].anchors, AnchorFlags::kLeft);
  EXPECT_EQ(items[9].position.x, 10);
  EXPECT_EQ(items[10].parent, 9);
  // W is the parent's width, half of the box's 200, and w the text's own: 100 - 20 = 80.
  EXPECT_EQ(items[10].position.x, 80);
}

TEST(LayoutSource, NamesTheLineOfAMistake) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const std::string mistake : {"group A 0 0 W+ 1", "group A size=3", "text A id=NOWHERE", "group $a",
                                    "Nothing A", "picture A sprite=nothing"}) {
    EXPECT_DEATH(CompileLayout("page p\n " + mistake), "test:2: ");
  }
}

}  // namespace
