#include "tests/game/interface/page_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Testing;
using Authoring::Bytes;
using testing::HasSubstr;

LayoutDescription EveryKindOfRecord() {
  LayoutDescription layout = CompileLayout(R"(page p
  button B  10 20 300 40  anchor=left,bottom scale=2,3 pivot=5,6 turn=90
    picture BASIC  sprite=solid color=#FF000080
  tab T
    text -  font=big size=20 align=right
page q)");
  layout.spriteSets = {"sprites/missing#set"};
  layout.sections[0].items[4].textId = "PLAY";
  layout.sections[0].items[3].lateLook = LayoutLook{{1, 1}, {}, 1, Tresk::Color::Black};
  return layout;
}

Bytes Join(std::initializer_list<Bytes> records) {
  Bytes file;
  for (const Bytes& record : records) file.insert(file.end(), record.begin(), record.end());
  return file;
}

const Bytes kPage = {5, 0, 2, 0, 'p', 0};
const Bytes kDesignSize = {6, 0, 4, 0, 0x00, 0x05, 0xD0, 0x02};
const Bytes kUnnamedText = {7, 0, 4, 0, 1, 0, 0xFF, 0xFF};
/// The parent 7, a size of 1 by 2, at (-2, 0).
const Bytes kEndItem = {11, 0, 20, 0, 7, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0xC0, 0, 0, 0, 0};
const Bytes kEnd = {17, 0, 0, 0};

TEST(Layout, DecodesBytesWrittenByHand) {
  const Bytes unknown = {99, 0, 3, 0, 1, 2, 3};
  const Bytes style = {9, 0, 12, 0, 1, 2, 3, 4, 0, 0, 0xA0, 0x41, 0xFF, 0xFF, 1, 0xFF};
  const auto layout =
      DecodeLayout(Join({kPage, kDesignSize, unknown, kUnnamedText, style, kEndItem, kEnd}), "");
  ASSERT_TRUE(layout);
  const LayoutSection& section = layout->sections.at(0);
  EXPECT_EQ(section.designWidth, 1280);
  const LayoutItem& item = section.items.at(0);
  EXPECT_EQ(item.parent, LayoutItem::kNoParent);
  EXPECT_EQ(item.size, (Tresk::Vector2{1, 2}));
  EXPECT_EQ(item.position, (Tresk::Vector2{-2, 0}));
  EXPECT_EQ(item.style, (LayoutTextStyle{0x04030201, 20, "", 1, -1}));
}

TEST(Layout, ReadsBackWhatWasWritten) {
  EXPECT_EQ(DecodeLayout(Authoring::WriteLayout(EveryKindOfRecord()), ""), EveryKindOfRecord());
}

TEST(Layout, SaysWhereAndWhyAFileIsRefused) {
  const std::pair<Bytes, const char*> cases[] = {
      {kPage, "offset 6: the file is cut off"},
      {Join({{5, 0, 1, 0, 'p'}, kEnd}), "offset 0: the record is too short"},
      {Join({{1, 0, 2, 0, 's', 0}, kEnd}), "has no '#'"},
      {Join({kPage, {6, 0, 4, 0, 0, 0, 1, 0}, kEnd}), "design size is 0"},
      {Join({kPage, kUnnamedText, kEndItem, kEnd}), "no design size"},
      {Join({kPage, kDesignSize, kEndItem, kEnd}), "offset 14: a property stands outside an item"},
      {Join({kPage, {7, 0, 4, 0, 1, 0, 0, 0}, kEnd}), "name index"},
      {Join({kPage, kUnnamedText, {8, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF}, kEnd}), "only a nine-grid"},
  };
  for (const auto& [file, complaint] : cases) {
    const LogCapture log;
    EXPECT_FALSE(DecodeLayout(file, "bad.icd"));
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("bad.icd"), HasSubstr(complaint)));
  }
}

TEST(Layout, DamagedFilesAreRefusedOrCanBeShown) {
  PageStage game;
  const Bytes file = Authoring::WriteLayout(EveryKindOfRecord());
  const DamageTally tally = RunDamageTest(file, [&](std::span<const uint8_t> bytes) {
    const bool loaded = game.Load(bytes);
    EXPECT_TRUE(loaded || !MainLayer().FindPage("p"));
    if (MainLayer().ShowPage("p", 0)) game.Step();
    MainLayer().UnloadLayout(PageStage::kPackage);
    return loaded;
  });
  EXPECT_GE(tally.refused, static_cast<int>(file.size()));
}

TEST(Layout, LoadsOncePerPathAndNotWithoutItsFile) {
  PageStage game;
  const LogCapture log;
  EXPECT_FALSE(MainLayer().LoadLayout("nowhere.rcb", 0));
  game.Load("page first");
  game.Load("page second");
  EXPECT_TRUE(MainLayer().FindPage("FIRST"));
  EXPECT_FALSE(MainLayer().ShowPage("second", 0));
}

TEST(Layout, AMissingRequiredItemIsNamedWithItsPage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PageStage game;
  Menu::CItem& root = game.Show("page p\n group BOX\n  group TEXT").Root();
  EXPECT_DEATH(root.RequireChild("TEXT"), "page \"p\".*\"TEXT\".*missing");
  EXPECT_DEATH(root.Require<Menu::CItemText>("TEXT"), "\"TEXT\".*wrong kind");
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
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[1].name, "BOX_09");
  EXPECT_EQ(items[6].position, (Tresk::Vector2{540, 60}));
  EXPECT_EQ(items[6].anchors, AnchorFlags::kLeft);
  EXPECT_EQ(items[9].position.x, 10);
  EXPECT_EQ(items[10].parent, 9);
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
