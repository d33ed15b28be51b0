/*
 * Makes a small font and a sprite set in code, so that pixel tests know the colour of each texel
 * they sample. Sources paints both textures and packs them with the font and sprite descriptions;
 * the constructor loads that package and registers its contents with the UI manager, and the
 * destructor takes them out again. The manager therefore has to exist before the assets and
 * outlive them. The same block table paints the glyphs and lets a test recognise them.
 */
#pragma once

#include <string_view>
#include <vector>

#include "authoring/byte_writer.h"
#include "authoring/package/package_writer.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_text.h"
#include "tests/support/test_package.h"

namespace Testing {

/// A character of the test font: three blocks across and five down.
struct BlockGlyph {
  char16_t code = 0;
  std::string_view blocks;
};

// The blocks are listed row by row, 15 for each glyph, and the position in this table is also the
// glyph's place in the texture. No two patterns may be alike, or a glyph read back from a picture
// would be ambiguous.
inline constexpr BlockGlyph kBlockGlyphs[] = {{u'H', "#.##.#####.##.#"},      {u'E', "####..##.#..###"},
                                              {u'L', "#..#..#..#..###"},      {u'O', "####.##.##.####"},
                                              {u'T', "###.#..#..#..#."},      {u'\u05D1', "##..#..#..#.###"},
                                              {u'\u05E8', "###..#..#..#..#"}, {u' ', "..............."}};

/// Registers a font "blocks" and a sprite set "tiles" with the UI.
class UITestAssets {
 public:
  /// In pixels. Every glyph is 12 wide with 2 of space on its left and 6 on its right.
  static constexpr int kBlock = 4;
  static constexpr int kAdvance = 20;
  static constexpr int kLineHeight = 20;

  UITestAssets() : package_(Sources()) {
    font = Tresk::UIGlobals::manager->AddFont("blocks", package_["font"], 0.75f);
    sprites = Tresk::UIGlobals::manager->AddSpriteSet("tiles", package_["sprites"]);
  }
  ~UITestAssets() {
    // Runs before package_ is destroyed, so the manager lets go of the font and the sprites while
    // their data still exists.
    Tresk::UIGlobals::manager->RemoveFont(font);
    Tresk::UIGlobals::manager->RemoveSpriteSet(sprites);
  }

  /// The row lives as long as the assets.
  const Tresk::TextEntry* Row(std::u16string_view text) {
    // The row gets as many slots as the text has units, since SetUnits cannot make it longer. The
    // entries stay in place when the vector grows, so pointers handed out earlier remain good.
    rows_.push_back(Tresk::TextEntry::Create(Tresk::Pools::ui, text.size()));
    rows_.back()->Shown().SetUnits(text);
    return rows_.back().get();
  }

  Tresk::UIFontEntry* font = nullptr;
  Tresk::UISpriteSetEntry* sprites = nullptr;

 private:
  template <class ColorAt>
  static Authoring::TextureSource Paint(uint32_t width, uint32_t height, ColorAt colorAt) {
    Authoring::ByteWriter pixels;
    for (uint32_t i = 0; i < width * height; ++i) pixels.WriteU32(PackRgba(colorAt(i % width, i / width)));
    return Authoring::TextureSource::FromRgba(width, height, pixels.Contents());
  }

  static Authoring::PackageWriter Sources() {
    using Tresk::Color;
    // Three blocks of glyph and one left empty, which keeps neighbouring glyphs apart in the
    // texture.
    constexpr uint32_t kCell = 4 * kBlock;
    constexpr uint32_t kWidth = kCell * std::size(kBlockGlyphs);
    const auto glyphs = Paint(kWidth, kLineHeight, [](uint32_t x, uint32_t y) {
      const uint32_t column = x % kCell / kBlock;
      // The column is tested first: the empty fourth one would otherwise read the next row's first
      // block, and in the last row index 15, past the end. For x = 20, y = 5 the glyph is E and
      // the index 1 * 3 + 1 = 4, which is blank.
      const bool ink = column < 3 && kBlockGlyphs[x / kCell].blocks[y / kBlock * 3 + column] == '#';
      return Color{1, 1, 1, ink ? 1.0f : 0.0f};
    });
    Authoring::FontSource font{"glyphs", kLineHeight};
    for (const BlockGlyph& glyph : kBlockGlyphs) {
      const auto left = static_cast<float>(&glyph - kBlockGlyphs) * kCell;
      // 2 + 12 + 6 makes up the advance of 20. For E, the second glyph, `left` is 16, so its u
      // runs from 16 / 128 to 28 / 128.
      font.glyphs[glyph.code] = {2, 3 * kBlock, 6, left / kWidth, 0, (left + 3 * kBlock) / kWidth, 1};
    }

    const auto quarters = Paint(128, 64, [](uint32_t x, uint32_t y) {
      constexpr Color kQuarters[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
      return kQuarters[y / 32 * 2 + x / 64];
    });
    // "white" spans 80 to 112 by 40 to 56 pixels, well inside the white quarter, so that no other
    // colour is mixed in at its edges.
    const Authoring::SpriteSetSource tiles{"quarters", {{"flag"}, {"white", 0.625f, 0.625f, 0.875f, 0.875f}}};

    Authoring::PackageWriter writer;
    writer.Add("glyphs", glyphs).Add("font", font).Add("quarters", quarters).Add("sprites", tiles);
    return writer;
  }

  TestPackage package_;
  std::vector<Tresk::PoolPtr<Tresk::TextEntry>> rows_;
};

}  // namespace Testing
