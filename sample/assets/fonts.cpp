/*
 * Builds a font asset, with a texture atlas of its own, for each line of sources/fonts.txt.
 * RenderGlyphs draws the characters and button pictures, Arrange gives each one a corner, and
 * AddFont copies them into the atlas and records their spacing and texture coordinates. Corners
 * are matched to glyphs by position alone, so both loops must walk the same unchanged map.
 */
#include <map>

#include "sample/art/typeface.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"
#include "sample/generator/source_file.h"

namespace Sample {
namespace {

using Glyphs = std::map<char16_t, Typeface::Glyph>;

constexpr std::pair<char16_t, char16_t> kCodeRanges[] = {
    {0x0020, 0x007E}, {0x00A1, 0x017F},  // Latin
    {0x060C, 0x0669},                    // Arabic
    {0xFB56, 0xFBFF}, {0xFE70, 0xFEFC},  // Arabic presentation forms
};

/// The pictures that stand for pad buttons in texts.
constexpr struct {
  char16_t code;
  const char* label;
  Color color;
} kButtons[] = {
    {0x029A, "A", Rgb(0x3FA34D)}, {0x029B, "B", Rgb(0xD2452F)},  {0x029C, "X", Rgb(0x3578D0)},
    {0x029D, "Y", Rgb(0xD9A21B)}, {0x02A1, "R", Rgb(0x5A6070)},  {0x02A2, "L", Rgb(0x5A6070)},
    {0x02A3, "+", Rgb(0x5A6070)}, {0x02A4, "LT", Rgb(0x5A6070)},
};

constexpr int kAtlasWidth = 1024;
// The gap in pixels keeps texture filtering at a glyph's edge from picking up its neighbour.
constexpr int kPadding = 2;

Glyphs RenderGlyphs(Typeface::Weight weight, int lineHeight) {
  Glyphs glyphs;
  const Typeface letters(weight, lineHeight);
  for (const auto& [first, last] : kCodeRanges) {
    // Codes for which Render yields nothing are left out of the font. The loop ends only if last
    // is below 0xFFFF, as ++code would wrap round to 0 there.
    for (char16_t code = first; code <= last; ++code) {
      if (auto glyph = letters.Render(code)) glyphs.emplace(code, std::move(*glyph));
    }
  }
  // Button labels are bold in either weight. Multiplying before the integer division loses less: a
  // line height of 50 gives 33.
  const Typeface labels(Typeface::Weight::Bold, lineHeight * 2 / 3);
  for (const auto& [code, label, color] : kButtons) {
    Image button(lineHeight, lineHeight);
    const float half = lineHeight / 2.0f;
    button.Disc({half, half}, half - 1, color);
    labels.Write(button, label, {half, half}, Color::White);
    glyphs.emplace(code, Typeface::Glyph{button, 0, lineHeight});
  }
  return glyphs;
}

/// The top left corner of each glyph in the atlas, row after row.
std::vector<Vector2> Arrange(const Glyphs& glyphs, int lineHeight) {
  std::vector<Vector2> corners;
  Vector2 pen{kPadding, kPadding};
  for (const auto& [code, glyph] : glyphs) {
    // A row ends when the glyph and its padding would pass the right edge: at x 992 a width of 30
    // just fits. With a line height of 48, rows start at y 2, 52 and 102.
    if (pen.x + glyph.image.Width() + kPadding > kAtlasWidth) pen = {kPadding, pen.y + lineHeight + kPadding};
    corners.push_back(pen);
    pen.x += glyph.image.Width() + kPadding;
  }
  return corners;
}

void AddFont(PackageBuilder& package, const std::string& name, Typeface::Weight weight, int lineHeight) {
  const Glyphs glyphs = RenderGlyphs(weight, lineHeight);
  const std::vector<Vector2> corners = Arrange(glyphs, lineHeight);
  // The last corner lies in the lowest row and so sets the height: y 102 with a line height of 48
  // gives 152. The button pictures ensure that there is a last corner.
  Image atlas(kAtlasWidth, static_cast<int>(corners.back().y) + lineHeight + kPadding);
  Authoring::FontSource font{.lineHeight = static_cast<std::uint16_t>(lineHeight)};
  auto corner = corners.begin();
  for (const auto& [code, glyph] : glyphs) {
    const auto [x, y] = *corner++;
    const int width = glyph.image.Width();
    atlas.Draw(glyph.image, static_cast<int>(x), static_cast<int>(y));
    // Left space, width and right space add up to the advance: an advance of 25 with 2 and 20
    // leaves 3. Ink that passes the advance makes the right space negative, hence the signed type.
    // Texture coordinates are fractions of the atlas, so x 512 becomes 0.5.
    font.glyphs[code] = {.leftSpace = static_cast<std::int16_t>(glyph.left),
                         .width = static_cast<std::uint16_t>(width),
                         .rightSpace = static_cast<std::int16_t>(glyph.advance - glyph.left - width),
                         .ua = x / kAtlasWidth,
                         .va = y / atlas.Height(),
                         .ub = (x + width) / kAtlasWidth,
                         .vb = (y + lineHeight) / atlas.Height()};
  }
  font.texture = package.AddTexture(atlas.ToTexture());
  package.writer.Add(name, font);
}

void AddFonts(const AssetRequest& request, PackageBuilder& package) {
  for (const SourceLine& line : ReadSource("sources/fonts.txt")) {
    // The choice is cast straight to Weight, so these words must stand in the order of its values.
    const auto weight = static_cast<Typeface::Weight>(line.ToChoice(line.Word(1), {"regular", "bold"}));
    AddFont(package, line.Word(0), weight, line.Integer(2));
  }
  // The game finds each font by its own name; the asset only has to exist.
  package.writer.Add(request.name, Authoring::SubLevelSource{});
}

constexpr Recipe kRecipes[] = {{"*/fonts_ui", AddFonts}};

}  // namespace

Recipes FontRecipes() { return kRecipes; }

}  // namespace Sample
