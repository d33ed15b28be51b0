/*
 * Checks how a UI text breaks, measures and places its lines, expands parameters, keeps a layout
 * and counts font use, and how right-to-left text is reordered. Sizes are given in glyph cells:
 * the fixture's box is 7.5 cells wide and 2.5 lines high. Show() sets an entry, runs Prepare() and
 * returns the lines as strings, after which tests read the measurements from the text itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/right_to_left.h"
#include "tests/engine/ui/ui_test_assets.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

using Lines = std::vector<std::u16string>;

class TextLayout : public testing::Test {
 protected:
  TextLayout() {
    text->SetFont("blocks");
    text->SetSize(7.5f * cell, 2.5f * cell);
  }

  Lines Show(std::u16string_view units) {
    text->SetEntry(assets.Row(units));
    text->Prepare();
    Lines lines;
    for (const TextLine& line : text->lines) {
      lines.emplace_back(text->ShownText().substr(line.begin, line.end - line.begin));
    }
    return lines;
  }

  // The order of these members matters: `cell` and `text` are initialised after the engine and
  // assets, and the text is destroyed before them.
  Testing::TestEngine engine;
  Testing::UITestAssets assets;
  /// A glyph's advance, and the height of a line.
  const float cell = Testing::UITestAssets::kAdvance * UIGlobals::manager->inverseWidth;
  PoolPtr<UIText> text = MakeUINode<UIText>();
};

TEST_F(TextLayout, WrapsAtSpacesAndLineBreaks) {
  const struct {
    std::u16string_view units;
    Lines lines;
    float width, height;
  } cases[] = {
      {u"THE HOT LOT", {u"THE HOT", u"LOT"}, 7, 2},
      {u"  HE  HOTEL ", {u"HE", u"HOTEL"}, 5, 2},
      {u"THE HOT\u00A0LOT", {u"THE", u"HOT\u00A0LOT"}, 7, 2},
      {u"HELLHOLE TO HOTEL", {u"", u"HELLHOLE", u"TO", u"HOTEL"}, 8, 3},
      {u"\nHE\n\nLET", {u"", u"HE", u"", u"LET"}, 3, 2},
      {u"\xFFFFHE\xFFFF\xFFFFT", {u"HE\xFFFF\xFFFFT"}, 3, 1},
      {u"H\u00B69\u4E00", {u"H\u00B69\u4E00"}, 3, 1},
      {u"", {u""}, 0, 0},
  };
  // Empty lines are listed but add no height: the fourth case has four lines and a height of 3.
  // There, HELLHOLE is 8 cells wide and too long for the box, so it is moved to a line of its own
  // but never split.
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    EXPECT_EQ(Show(expected.units), expected.lines);
    EXPECT_NEAR(text->textWidth / cell, expected.width, 1e-4);
    EXPECT_NEAR(text->textHeight / cell, expected.height, 1e-4);
    EXPECT_EQ(text->overflow, expected.height > 2.5f);
  }
}

TEST_F(TextLayout, SpacingAndScaleMoveTheLines) {
  text->textScale = 0.5f;
  text->letterSpacing = cell;
  text->lineSpacing = cell / 4;
  text->alignH = UIAlignH::Centre;
  text->alignV = UIAlignV::Bottom;
  Show(u"HE\n\nT");
  // Two lines of 0.5 and two gaps of 0.25 make 1.5; the empty line adds just its gap.
  EXPECT_NEAR(text->textHeight / cell, 1.5, 1e-4);
  // HE is two half cells and one unscaled letter space wide, so x = (7.5 - 2) / 2 = 2.75. The
  // bottom-aligned block starts at 2.5 - 1.5 = 1, and its baseline lies 0.375 lower.
  EXPECT_NEAR(text->lines[0].x / cell, 2.75, 1e-4);
  EXPECT_NEAR(text->lines[0].y / cell, 1.375, 1e-4) << "the baseline, three quarters down the line";
}

TEST_F(TextLayout, ParametersExpandOneLevelAndNoFurtherThanTheLimit) {
  text->parameters[0] = assets.Row(u"O\xFFFFT");
  // This parameter names itself, so expanding the result again would never end.
  text->parameters[3] = assets.Row(u"\u00B64");
  EXPECT_EQ(Show(u"H\u00B61E\u00B62L"), Lines{u"HOTEL"});
  Show(u"H\u00B64E");
  EXPECT_NEAR(text->textWidth / cell, 2, 1e-4);

  // The three insertions would make 1200 characters; the text is cut at exactly the limit.
  text->parameters[0] = assets.Row(std::u16string(400, u'O'));
  Show(u"\u00B61\u00B61\u00B61");
  EXPECT_EQ(text->ShownText().size(), UIText::kMaxSubstitutedLength);
}

TEST_F(TextLayout, AKeptLayoutLastsUntilItIsAskedForAgain) {
  text->layoutOnce = true;
  Show(u"THE HOT LOT");
  // The new box would fit everything on one line, but the kept layout ignores it until laidOut is
  // cleared.
  text->SetSize(1, 1);
  text->Prepare();
  EXPECT_EQ(text->lines.Size(), 2u);
  text->laidOut = false;
  text->Prepare();
  EXPECT_EQ(text->lines.Size(), 1u);
}

TEST_F(TextLayout, CountsItsUseOfAFont) {
  EXPECT_EQ(assets.font->refCount, 1);
  text->SetFont("no such font");
  EXPECT_EQ(assets.font->refCount, 0);
  // Without a font there are no lines at all, whereas an empty text with a font has one empty
  // line.
  EXPECT_EQ(Show(u"HE"), Lines{});
}

// The run a(b is reversed in both mixed cases, but its bracket is mirrored when the Latin letters
// come first and left alone when the Hebrew letter does.
TEST(RightToLeft, ReversesLeftToRightRunsAndMirrorsBrackets) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"abc", u"cba"},
      {u"ab cd!", u"dc ba!"},
      {u"\u05D1 (12) \u05E8", u"\u05D1 )21( \u05E8"},
      {u"a(b\u05D1", u"b)a\u05D1"},
      {u"\u05D1a(b", u"\u05D1b(a"},
      // Arabic-Indic digits keep their order, as European ones do.
      {u"\u0628 \u0661\u0662\u0663", u"\u0628 \u0663\u0662\u0661"},
      {u"\u0661\u0660-\u0665 \u0628", u"\u0665-\u0660\u0661 \u0628"},
  };
  // The pair is copied, because the reordering works in place and the table is const.
  for (auto [text, expected] : cases) {
    ReorderRightToLeft(text);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace Tresk
