/*
 * Checks the text bank format from both sides: rows written by the authoring code are compared
 * byte for byte or loaded into a TextTable and looked up. The fixture's Load puts the bytes into
 * the engine's data folder first, so that each bank takes the table's file path. Further tests
 * feed damaged banks, ill-formed UTF-8 and a bank that lies in an archive, and the last one writes
 * to a TextString with no table at all.
 */
#include "engine/ui/text_table.h"

#include <gtest/gtest.h>

#include "authoring/archive_writer.h"
#include "authoring/text_bank_writer.h"
#include "host/system/backend.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

using Authoring::TextRow;

class TextTables : public testing::Test {
 protected:
  bool Load(std::span<const uint8_t> bytes) { return table.Load(engine.Data().Write("bank.bin", bytes)); }

  Testing::TestEngine engine;
  TextTable table;
};

TEST_F(TextTables, ReadAndWriteTheStoredLayout) {
  // A key ends in zeros, here filling four bytes, and each text is a 16-bit length followed by
  // that many little-endian units: 1, 0, 0xAC, 0x20 is the one unit U+20AC. YES was given one text
  // where NO has two, so its second is stored as a bare length of 0.
  const Authoring::Bytes file{2,   0,   0,   0, 2, 0, 0,    0,              //
                              'Y', 'E', 'S', 0, 1, 0, 0xAC, 0x20, 0,    0,  //
                              'N', 'O', 0,   0, 0, 0, 1,    0,    0xE9, 0};
  const TextRow rows[] = {{"YES", {Authoring::ToCodeUnits("€")}}, {"NO", {u"", Authoring::ToCodeUnits("é")}}};
  EXPECT_EQ(Authoring::WriteTextBank(rows), file);

  ASSERT_TRUE(Load(file));
  EXPECT_EQ(table.Find("yes")->Shown().View(), u"\u20AC");
  // 3 lies past the two texts of a row, and the one at index 1 is still shown.
  TextVariant = 3;
  EXPECT_EQ(table.Find("No")->Shown().View(), u"\u00E9");
  TextVariant = 0;

  table.Unload();
  EXPECT_FALSE(table.Contains("yes"));
}

TEST_F(TextTables, FindTheFirstRowByKeyOrByWhatFollowsItsHash) {
  const TextRow rows[] = {{"1#a#Deep", {u""}}, {"2#Intro_1", {u""}}, {"Plain", {u""}}, {"PLAIN", {u""}}};
  ASSERT_TRUE(Load(Authoring::WriteTextBank(rows)));
  EXPECT_EQ(table.IndexOf("PLAIN"), 2);
  EXPECT_EQ(table.IndexOf("Pla"), kNoIndex);
  // The match ignores case and may stop early, but it has to begin right after the first hash, or
  // at the start of a key without one. So "a#d" finds "1#a#Deep", while "deep" follows the second
  // hash and "2" stands before the first.
  const std::pair<const char*, int> suffixes[] = {
      {"INTRO", 1},          {"pla", 2}, {"a#d", 0}, {"", 0}, {"deep", kNoIndex}, {"2", kNoIndex},
      {"intro_12", kNoIndex}};
  for (const auto& [text, row] : suffixes) EXPECT_EQ(table.IndexOfSuffix(text), row) << text;
}

TEST_F(TextTables, StayEmptyWhenTheBankIsMalformed) {
  const TextRow rows[] = {{"ONE", {u"first", u"second"}}, {"PAIR", {u"", u"x"}}};
  const Authoring::Bytes file = Authoring::WriteTextBank(rows);
  const Testing::DamageTally tally = Testing::RunDamageTest(file, [this](std::span<const uint8_t> bytes) {
    const bool loaded = Load(bytes);
    EXPECT_TRUE(loaded || table.RowCount() == 0);
    // The string is longer than the texts in the bank, so a row whose length reached past its own
    // storage would be written out of bounds here.
    for (TextEntry& row : table.Rows()) row.Shown().SetAscii("overwritten to its very end");
    return loaded;
  });
  EXPECT_GE(tally.refused, static_cast<int>(file.size()));

  // The capture has to stand before the load, because the refusal is logged while the load runs.
  const Testing::LogCapture log;
  EXPECT_FALSE(Load(Authoring::Bytes{0, 0, 0, 0, 15, 0, 0, 0}));
  EXPECT_TRUE(log.Contains("bank.bin"));
}

TEST(TextBanks, TakeOnlyWellFormedUtf8UpToTheEndOfTheFirstPlane) {
  Host::SelectBackend(Host::Backend::Headless);
  EXPECT_EQ(Authoring::ToCodeUnits("a\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD"), u"a\u00E9\u20AC\uFFFD");
  const char* const refused[] = {
      "\x80",              // a continuation with no lead
      "\xE2\x82",          // cut short
      "\xC0\xAF",          // "/" in two bytes
      "\xE0\x80\xAF",      // "/" in three bytes
      "\xED\xA0\x80",      // half of a surrogate pair
      "\xF0\x9F\x98\x80",  // past U+FFFF
  };
  // Each refusal ends the process, so EXPECT_EXIT runs it in a child. The message is matched as a
  // regular expression, hence the escaped plus.
  for (const char* text : refused)
    EXPECT_EXIT(Authoring::ToCodeUnits(text), testing::ExitedWithCode(1), "is not UTF-8 up to U\\+FFFF");
}

TEST(TextBanks, LoadFromAMountedArchive) {
  Testing::TestEngine engine(Testing::TestEngine::kNotStarted);
  const TextRow rows[] = {{"YES", {u"yes"}}};
  const std::vector<Authoring::ArchiveItem> items{{"bank.bin", Authoring::WriteTextBank(rows)}};
  // The archive must be in the data folder before Start, which is given its name. No loose
  // bank.bin is written, so the load below can only be served from the archive.
  engine.Data().Write("texts.pak", Authoring::WriteArchive(items));
  EngineParams params = Testing::HeadlessParams();
  params.archiveNames = {"texts.pak"};
  ASSERT_TRUE(engine.Start(params));

  TextTable table;
  ASSERT_TRUE(table.Load("bank.bin"));
  EXPECT_TRUE(table.Contains("yes"));
}

TEST(TextStrings, SettersStayInsideTheirSlots) {
  const PoolPtr<TextEntry> entry = TextEntry::Create(ContainerAllocator::Default(), 3);
  TextString& text = entry->Shown();
  EXPECT_EQ(text.View(), u"\xFFFF\xFFFF\xFFFF");
  text.SetAscii("\xE9longated");
  EXPECT_EQ(text.View(), u"\u00E9lo");
  // The number takes two slots, padded on the left with U+FFFF, and the slot behind it is cleared
  // of the old "o".
  text.SetNumber2(7);
  EXPECT_EQ(text.View(),
            u"\xFFFF"
            u"7\xFFFF");
  text.SetNumber2(42);
  EXPECT_EQ(text.View(), u"42\xFFFF");
  // Truncate lowers the length for later setters too: 99 then has room for a single digit.
  text.Truncate(1);
  text.SetNumber2(99);
  EXPECT_EQ(text.View(), u"9");
}

}  // namespace
}  // namespace Tresk
