/*
 * Draws sprites and text with the real backend and reads the result back from the picture. The
 * fixture hooks the UI into a render stage, the Add functions put nodes into layers at pixel
 * positions, and Draw updates the tree and captures one picture. Sprites are then judged by single
 * pixels, while text is read back cell by cell through the block patterns of the test font, so
 * that a wrong wrap, order or alignment shows up as a different string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_test_assets.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::Picture;
using Testing::RenderStage;
using Testing::UITestAssets;

constexpr Host::Size kScreen{640, 360};
constexpr Color kBackground = RenderStage::kBackground;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// The glyph of the test font that is drawn in `ink` in the cell at that pixel, or '?'.
char16_t ReadGlyph(const Picture& picture, int left, int top, const Color& ink) {
  constexpr int kBlock = UITestAssets::kBlock;
  std::string blocks;
  for (int i = 0; i < 15; ++i) {
    // Samples the middle of each block of 4 pixels: 2 of space and half a block make the 4 across,
    // half a block the 2 down. For i = 4, the second block of the second row, that is (left + 8,
    // top + 6).
    blocks += picture.Shows(left + 4 + i % 3 * kBlock, top + 2 + i / 3 * kBlock, ink) ? '#' : '.';
  }
  const auto found = std::ranges::find(Testing::kBlockGlyphs, blocks, &Testing::BlockGlyph::blocks);
  // A cell with nothing in this ink matches the pattern of the space, and so does a glyph in
  // another colour. '?' means that the blocks fit no glyph, as when the text is not in step with
  // the cells.
  return found != std::end(Testing::kBlockGlyphs) ? found->code : u'?';
}

/// Eight cells, as they stand on the screen from left to right.
std::u16string ReadLine(const Picture& picture, int left, int top, const Color& ink = Color::White) {
  std::u16string line;
  for (int cell = 0; cell < 8; ++cell)
    line += ReadGlyph(picture, left + cell * UITestAssets::kAdvance, top, ink);
  return line;
}

class UIPixels : public testing::Test {
 protected:
  UIPixels() {
    // The stage is made with its pass open, so that the UI can add its commands before ClosePass
    // ends it.
    ui.SetupPipeline(*stage.pipeline);
    ui.AddLayerCommands(true);
    stage.ClosePass();
  }

  /// Positions are in pixels.
  template <class Node>
  Node& Add(float x, float y, int layer = 0) {
    PoolPtr<Node> node = MakeUINode<Node>();
    node->LinkAsLastChild(&ui.Layer(layer));
    node->SetPosition({x / kScreen.width, ScreenToUIY(y / kScreen.height, ui.AspectOf(layer))});
    // The fixture keeps the node, and the reference stays good while `nodes` grows, since only the
    // pointers move.
    return static_cast<Node&>(*nodes.emplace_back(std::move(node)));
  }

  UISprite& AddSprite(std::string_view frame, float x, float y, int layer = 0) {
    UISprite& sprite = Add<UISprite>(x, y, layer);
    // The set comes first because the frame's name is looked for in it.
    sprite.SetSpriteSet("tiles");
    sprite.SetFrameByName(frame);
    return sprite;
  }

  /// In a box of 160 by 80 pixels: eight glyphs by four lines, and a hair more so that rounding wraps
  /// nothing.
  UIText& AddText(std::u16string_view units, float x, float y, UIAlignH alignH = UIAlignH::Left,
                  UIAlignV alignV = UIAlignV::Top) {
    UIText& text = Add<UIText>(x, y);
    // Both sizes are fractions of the screen's width, the height too: 80 pixels are 80 / 640 =
    // 0.125.
    text.SetSize(160.01f * ui.inverseWidth, 80 * ui.inverseWidth);
    text.SetFont("blocks");
    text.entry = assets.Row(units);
    text.alignH = alignH;
    text.alignV = alignV;
    return text;
  }

  Picture Draw(const std::string& name) {
    // World positions have to be settled before the capture; a node changed after this point is
    // not in the picture.
    ui.Update();
    Picture picture = stage.Capture();
    picture.Keep(name);
    return picture;
  }

  // The order of these members matters. The stage must exist before `ui` reads the manager and
  // before the assets register with it, and `nodes` comes last so that the nodes are destroyed
  // while the fonts, textures and rows they point to still live.
  RenderStage stage{Host::Backend::Real, RenderStage::Pass::Open, kScreen};
  UIManager& ui = *UIGlobals::manager;
  UITestAssets assets;
  std::vector<PoolPtr<UINode>> nodes;
};

TEST_F(UIPixels, SpritesHaveTheirFramesSizeAndCanBeFlippedAndTurned) {
  AddSprite("flag", 20, 20);
  AddSprite("flag", 200, 20).flipU = true;
  AddSprite("flag", 400, 20).flipV = true;
  // The quarter turn about the top left corner makes the width run upwards, over x 20 to 84 and y
  // 172 to 300. Pixel (30, 180) is thus 120 along and 10 down in the frame, in its green quarter.
  AddSprite("flag", 20, 300).SetRotation(HalfPi);
  UISprite& custom = AddSprite("white", 200, 200);
  custom.customTexture = assets.sprites->texture;
  // This part lies within the blue quarter, so blue shows that the custom texture and its uv
  // replace those of the frame. The size is still that of "white", 32 by 16 pixels.
  custom.uv = {0.1f, 0.6f, 0.4f, 0.9f};
  const Picture picture = Draw("ui_sprites");

  EXPECT_TRUE(picture.Shows(22, 22, kRed));
  EXPECT_TRUE(picture.Shows(145, 22, kGreen));
  EXPECT_TRUE(picture.Shows(22, 81, kBlue));
  for (const auto& [x, y] : {std::pair{19, 30}, {148, 30}, {30, 19}, {30, 84}}) {
    EXPECT_TRUE(picture.Shows(x, y, kBackground));
  }
  EXPECT_TRUE(picture.Shows(210, 30, kGreen));
  EXPECT_TRUE(picture.Shows(410, 30, kBlue));
  EXPECT_TRUE(picture.Shows(30, 180, kGreen));
  EXPECT_TRUE(picture.Shows(210, 210, kBlue));
}

TEST_F(UIPixels, EachBlendModeMixesWithTheBackground) {
  // The background is (0.2, 0.4, 0.6) and the sprite 0.4 grey at half alpha. In red that gives 0.2
  // + 0.1 for Alpha, 0.2 + 0.2 for Additive and 0.2 - 0.2 for Subtractive, while Multiplicative is
  // 0.4 * 0.2 and leaves the alpha out.
  const std::pair<UIBlendMode, Color> modes[] = {{UIBlendMode::Alpha, {0.3f, 0.4f, 0.5f}},
                                                 {UIBlendMode::Additive, {0.4f, 0.6f, 0.8f}},
                                                 {UIBlendMode::Multiplicative, {0.08f, 0.16f, 0.24f}},
                                                 {UIBlendMode::Subtractive, {0, 0.2f, 0.4f}}};
  for (const auto& [mode, expected] : modes) {
    UISprite& sprite = AddSprite("white", 50 * static_cast<float>(mode), 0);
    sprite.color = {0.4f, 0.4f, 0.4f, 0.5f};
    sprite.blendMode = mode;
  }
  // Components outside 0 to 1 are cut to that range, which leaves plain red.
  AddSprite("white", 0, 100).color = {2, -1, 0, 3};
  const Picture picture = Draw("ui_blend_modes");

  for (const auto& [mode, expected] : modes)
    EXPECT_TRUE(picture.Shows(50 * static_cast<int>(mode) + 8, 8, expected));
  EXPECT_TRUE(picture.Shows(8, 108, kRed));
}

TEST_F(UIPixels, HigherLayersCoverLowerOnesAndWhatCannotBeDrawnIsLeftOut) {
  // The upper layer is filled first, so that the order of adding cannot be what puts green on top.
  AddSprite("white", 0, 0, 9).color = kGreen;
  AddSprite("white", 0, 0, 0).color = kRed;
  AddSprite("white", 50, 0, 10);
  // The set has frames 0 and 1, so 2 is the first index past its end.
  AddSprite("white", 100, 0).SetFrame(2);
  AddSprite("no such frame", 150, 0);
  UISprite& hidden = AddSprite("white", 200, 0);
  hidden.SetVisible(false);
  hidden.color = kBlue;
  UISprite& child = AddSprite("white", 0, 0);
  // Moves the child from its layer to the hidden sprite, 50 pixels to the right of it. Hiding a
  // node leaves out that node alone: the child is still drawn, at x 250, and takes its blue from
  // the parent.
  child.LinkAsLastChild(&hidden);
  child.SetPosition({50 * ui.inverseWidth, 0});
  const Picture picture = Draw("ui_layers");

  EXPECT_TRUE(picture.Shows(8, 8, kGreen));
  for (const int x : {58, 108, 158, 208}) EXPECT_TRUE(picture.Shows(x, 8, kBackground));
  EXPECT_TRUE(picture.Shows(258, 8, kBlue));
}

TEST_F(UIPixels, TextIsWrappedAndAlignedInItsBox) {
  AddText(u"HELLO TO THE HOTEL", 20, 20);
  AddText(u"HELLO THE LOT", 220, 20, UIAlignH::Right, UIAlignV::Bottom);
  // The paragraph sign and the 1 stand for parameters[0], so the second line reads "HE". Two lines
  // of 20 pixels centred in 80 begin 20 below the top.
  AddText(u"TOLL\n\u00B61", 420, 20, UIAlignH::Centre, UIAlignV::Centre).parameters[0] = assets.Row(u"HE");
  UIText& fancy = AddText(u"HOT", 20, 200);
  fancy.color = kRed;
  // Characters in plainChars are not tinted, so the T is found in white and is a blank to the
  // reading in red.
  fancy.plainChars.PushBack(u'T');
  UIText& shadowed = AddText(u"LET", 220, 200);
  shadowed.shadow = shadowed.gradient = true;
  // 24 pixels is more than a line's height, which keeps the shadow clear of the letters, so that
  // it can be read as a line of its own.
  shadowed.shadowOffset = {0, 24 * ui.inverseWidth};
  shadowed.bottomColor = Color::Black;
  const Picture picture = Draw("ui_text");

  EXPECT_EQ(ReadLine(picture, 20, 20), u"HELLO TO");
  EXPECT_EQ(ReadLine(picture, 20, 40), u"THE     ");
  EXPECT_EQ(ReadLine(picture, 20, 60), u"HOTEL   ");
  EXPECT_EQ(ReadLine(picture, 220, 60), u"   HELLO");
  EXPECT_EQ(ReadLine(picture, 220, 80), u" THE LOT");
  EXPECT_EQ(ReadLine(picture, 420, 40), u"  TOLL  ");
  EXPECT_EQ(ReadLine(picture, 420, 60), u"   HE   ");
  EXPECT_EQ(ReadLine(picture, 20, 200, kRed), u"HO      ");
  EXPECT_EQ(ReadLine(picture, 20, 200), u"  T     ");
  EXPECT_EQ(ReadLine(picture, 220, 224, kBackground * 0.5f), u"LET     ");
  // The middle of this pixel is 5.5 down a line of 20, so the fade from white to black has reached
  // 1 - 5.5 / 20 = 0.725.
  EXPECT_TRUE(picture.Shows(224, 205, Color::White * 0.725f, 0.04f));
}

TEST_F(UIPixels, RightToLeftTextRunsLeftwardsWithLatinWordsStillReadable) {
  TextRightToLeft = true;
  AddText(u"\u05D1\u05E8 LET \u05E8\u05E8\u05D1", 20, 20, UIAlignH::Right);
  // Nine units do not fit in eight cells, so the last three wrap. The block is as wide as its
  // longest line, five cells, and the short line begins at the block's right edge, which leaves
  // two cells free on the left.
  AddText(u"\u05D1\u05E8\u05E8\u05E8\u05E8 \u05E8\u05D1\u05D1", 220, 20);
  // U+FFFF takes no room: four glyphs of 20 centred in 160 begin at 40, the third cell. A fifth
  // would shift them by half a cell.
  AddText(u"HOTE\xFFFF", 420, 20, UIAlignH::Centre);
  const Picture picture = Draw("ui_text_right_to_left");

  EXPECT_EQ(ReadLine(picture, 20, 20), u"  LET \u05E8\u05D1");
  EXPECT_EQ(ReadLine(picture, 20, 40), u"     \u05D1\u05E8\u05E8");
  EXPECT_EQ(ReadLine(picture, 220, 40), u"  \u05D1\u05D1\u05E8   ");
  EXPECT_EQ(ReadLine(picture, 420, 20), u"  HOTE  ");
}

TEST_F(UIPixels, LetterSpacingDoesNotPartArabicLetters) {
  for (const auto& [units, y] : {std::pair{u"\u05D1H", 20.0f}, {u"\u0628H", 60.0f}}) {
    AddText(units, 20, y).letterSpacing = UITestAssets::kAdvance * ui.inverseWidth;
  }
  const Picture picture = Draw("ui_text_letter_spacing");

  // The Hebrew letter is followed by its 20 pixels of spacing, which puts the H in the third cell;
  // after the Arabic one the spacing is left out and the H is in the second.
  EXPECT_EQ(ReadLine(picture, 20, 20), u"\u05D1 H     ");
  EXPECT_EQ(ReadLine(picture, 20, 60),
            u" H      ");  // The font lacks the letter, but it still takes its room.
}

TEST_F(UIPixels, AnUntranslatedTextStillReadsFromItsFirstLineInARightToLeftLanguage) {
  TextRightToLeft = true;
  AddText(u"HOTEL LET", 20, 20);
  const Picture picture = Draw("ui_text_untranslated");
  EXPECT_EQ(ReadLine(picture, 20, 20), u"HOTEL   ");
  // Hebrew letters would put this shorter line two cells in, at the right edge of "HOTEL"; Latin
  // text keeps to the left.
  EXPECT_EQ(ReadLine(picture, 20, 40), u"LET     ");
}

}  // namespace
}  // namespace Tresk
