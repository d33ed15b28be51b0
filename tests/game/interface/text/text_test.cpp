/*
 * Tests how texts are rewritten for display and how the text manager loads its banks. The first
 * tests call the rewriting functions directly, with pairs of input and expected output. The others
 * write banks into the game's overlay and then set the language, which is what makes the manager
 * read them, so a file has to be written before the switch.
 */
#include "authoring/text_bank_writer.h"
#include "game/interface/text/text_manager.h"
#include "game/interface/text/text_rewriting.h"
#include "tests/game/interface/page_fixture.h"
#include "tests/support/damage.h"

namespace {

using namespace Testing;
using Rewriting = std::pair<std::u16string, std::u16string>;

Authoring::Bytes Bank(const std::vector<Authoring::TextRow>& rows) { return Authoring::WriteTextBank(rows); }

TEST(Texts, GetButtonPicturesAndPlainPunctuation) {
  // Names of buttons are replaced even when more text follows directly: STICK_LX is the picture
  // for STICK_L and then an X. An underscore before the exclamation mark becomes a no-break space,
  // but one inside a word or after an incomplete name stays.
  const Rewriting cases[] = {
      {u"Press BUT_ACT!", u"Press \u029A!"},
      {u"STICK_LX CROSSBUT_BACK", u"\u02A2X \u02A3\u029B"},
      {u"Oui_! a_b STICK_", u"Oui\u00A0! a_b STICK_"},
      {u"«a» „b“ l’c – —", u"\"a\" \"b\" l'c - —"},
      {u"", u""},
  };
  for (auto [text, expected] : cases) {
    Tresk::TextString string{text};
    PostProcessString(string);
    EXPECT_EQ(string.View(), expected);
  }
}

TEST(Texts, ArabicLettersJoinTheirNeighbours) {
  // A letter's form depends on the neighbours it can join, and vowel marks between them are passed
  // over. In the last case the stretching stroke joins the letter before it, while the hamza, the
  // digit and the Latin letter join nothing.
  const Rewriting cases[] = {
      {u"\u0628", u"\uFE8F"},
      {u"\u0628\u0628\u0631\u0628", u"\uFE91\uFE92\uFEAE\uFE8F"},  // Reh joins only the letter before it.
      {u"\u0644\u0627 \u0628\u0644\u0623\u0628", u"\uFEFB \uFE91\uFEF8\uFE8F"},  // Lam and alef become one.
      {u"\u0628\u064E\u0628", u"\uFE91\u064E\uFE90"},                            // Across a vowel mark,
      {u"\u0628\u064E\u0651\u0628", u"\uFE91\u064E\u0651\uFE90"},                // across two,
      {u"\u0628\u064B\u0628", u"\uFE91\u064B\uFE90"},                            // a tanween
      {u"\u0647\u0670\u0630\u0627", u"\uFEEB\u0670\uFEAC\uFE8D"},                // and a dagger alef.
      // Muhammad, with all its marks: the second meem is medial.
      {u"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F",
       u"\uFEE3\u064F\uFEA4\u064E\uFEE4\u0651\u064E\uFEAA"},
      {u"\u0628\u0640\u0621\u0661a", u"\uFE91\u0640\uFE80\u0661a"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ShapeArabic(text), expected);
}

TEST(TextManager, FallsBackToEnglishBankByBank) {
  PageStage game;
  // Arabic gets a file for the common texts but none for this bank, so only this one should fall
  // back to English.
  game.Overlay().Write("Text/EE/TRC.bin", Bank({{"A", {u"English"}}}));
  game.Overlay().Write("Text/AE/COMMON.bin", Bank({{"A", {u"\u0644\u0627_!"}}}));
  CTextManager& text = Game::Text();

  text.SetLanguage(LanguageId::ARB);
  EXPECT_TRUE(Tresk::TextRightToLeft);
  // The row is called "A": the search ignores case.
  EXPECT_EQ(text.Bank(TextBank::Trc).Find("a")->Shown().View(), u"English");
  // Both rewritings apply when a bank is loaded: lam and alef merge and the underscore turns into
  // a no-break space. The text ends with a unit that the English row lacks.
  EXPECT_EQ(text.Common("A")->Shown().View(), u"\uFEFB\u00A0!\uFFFF");

  // An unsupported number selects English, and the direction of the text has to go back with it.
  text.SetLanguage(static_cast<LanguageId>(5));
  EXPECT_EQ(text.Language(), LanguageId::ENG);
  EXPECT_FALSE(Tresk::TextRightToLeft);
  EXPECT_EQ(text.Common("PLAY")->Shown().View(), u"Play");
}

TEST(TextManager, LiveTextsFollowAChangeOfLanguage) {
  PageStage game;
  game.Overlay().Write("Text/OE/COMMON.bin", Bank({{"NO", {u"Nie"}}}));
  game.Show("page p\n text ROW\n text OWN");
  auto& row = *ItemOf("p", "ROW").As<Menu::CItemText>();
  row.SetTextId("YES");
  // The parameter points at a row of the current bank, so it must be moved to the new bank's row
  // when the language changes.
  row.Text().parameters[0] = Game::Text().Common("NO");
  ItemOf("p", "OWN").As<Menu::CItemText>()->SetString("12");

  Game::Text().SetLanguage(LanguageId::FR);
  EXPECT_EQ(TextOf("p", "ROW"), "Oui");
  Game::Text().SetLanguage(LanguageId::POL);
  game.Step();
  // The Polish bank exists but has no YES. The fallback works for whole banks and not for single
  // rows, so the text is empty rather than English.
  EXPECT_EQ(TextOf("p", "ROW"), "");
  EXPECT_EQ(row.Text().parameters[0]->Shown().View(), u"Nie");
  EXPECT_EQ(TextOf("p", "OWN"), "12");
}

TEST(TextManager, RewritesDamagedBanksSafely) {
  PageStage game;
  // The texts exercise both kinds of rewriting right up to the end of a string, where reading past
  // it would be easiest.
  const auto file = Bank({{"A", {u"\u0628\u0644\u0627 BUT_ACT_"}}, {"B", {u"\u0644"}}});
  const DamageTally tally = RunDamageTest(
      file,
      [&](std::span<const uint8_t> bytes) {
        game.Overlay().Write("Text/AE/TRC.bin", bytes);
        // Leaving Arabic first makes the next call a change of language, so each damaged version
        // is really loaded.
        Game::Text().SetLanguage(LanguageId::ENG);
        Game::Text().SetLanguage(LanguageId::ARB);
        return Game::Text().Bank(TextBank::Trc).RowCount() > 0;
      },
      200);
  // On average at least one damaged version must be refused for each byte of the file.
  EXPECT_GE(tally.refused, static_cast<int>(file.size()));
}

}  // namespace
