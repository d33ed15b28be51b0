/*
 * Renders characters with FreeType and writes centred lines of text. The constructor opens the
 * first font file it finds and fixes the size; Render turns one character into a glyph image as
 * tall as the line, and Write lays such glyphs side by side.
 */
#include "sample/art/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "authoring/text_bank_writer.h"
#include "host/system/fatal_error.h"

namespace Sample {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/dejavu/",
                                        "/usr/share/fonts/dejavu-sans-fonts/", "/usr/share/fonts/TTF/"};
// As shares of the line's height; they leave room for accents above and Arabic tails below.
constexpr float kEmSize = 0.8f;
constexpr float kBaseLine = 0.76f;

}  // namespace

struct Typeface::Face {
  // Releasing the library also releases the face opened from it.
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Typeface::Typeface(Weight weight, int lineHeight) : face_(std::make_unique<Face>()), lineHeight_(lineHeight) {
  const std::string file = weight == Weight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  FT_Init_FreeType(&face_->library);
  for (const char* folder : kFontFolders) {
    if (FT_New_Face(face_->library, (folder + file).c_str(), 0, &face_->face) != 0) continue;
    // A width of 0 means the same as the height. A line of 40 gives 32 pixels.
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(std::lround(lineHeight * kEmSize)));
    return;
  }
  Host::FatalError("The font %s is not installed (Debian's package fonts-dejavu-core has it).", file.c_str());
}

// Defined here because deleting a Face needs its full type.
Typeface::~Typeface() = default;

std::optional<Typeface::Glyph> Typeface::Render(char16_t code) const {
  const FT_UInt index = FT_Get_Char_Index(face_->face, code);
  // Index 0 means that the font lacks the character.
  if (index == 0 || FT_Load_Glyph(face_->face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    return std::nullopt;
  const FT_GlyphSlot slot = face_->face->glyph;
  const FT_Bitmap& ink = slot->bitmap;
  // Advances come in 64ths of a pixel; adding 32 rounds, so 672 (10.5 pixels) becomes 11.
  Glyph glyph{Image(static_cast<int>(ink.width), lineHeight_), slot->bitmap_left,
              static_cast<int>((slot->advance.x + 32) / 64)};
  // bitmap_top counts upwards from the baseline. In a line of 40 the baseline is row 30, so a
  // glyph reaching 24 above it starts at row 6.
  const int top = static_cast<int>(std::lround(lineHeight_ * kBaseLine)) - slot->bitmap_top;
  for (int y = 0; y < static_cast<int>(ink.rows); ++y) {
    for (int x = 0; x < glyph.image.Width(); ++x)
      glyph.image.Blend(x, top + y, Color::White, ink.buffer[y * ink.pitch + x] / 255.0f);
  }
  return glyph;
}

void Typeface::Write(Image& image, std::string_view text, Vector2 center, const Color& color) const {
  std::vector<Glyph> glyphs;
  int width = 0;
  for (const char16_t code : Authoring::ToCodeUnits(text)) {
    // Measured first so that the text can be centred. Characters without a glyph are left out and
    // take no room.
    if (auto glyph = Render(code)) width += glyphs.emplace_back(std::move(*glyph)).advance;
  }
  int pen = static_cast<int>(center.x) - width / 2;
  const int top = static_cast<int>(center.y) - lineHeight_ / 2;
  for (const Glyph& glyph : glyphs) {
    for (int y = 0; y < lineHeight_; ++y) {
      // Only the glyph's alpha is used, as coverage for the requested colour.
      for (int x = 0; x < glyph.image.Width(); ++x)
        image.Blend(pen + glyph.left + x, top + y, color, glyph.image.At(x, y).a);
    }
    pen += glyph.advance;
  }
}

}  // namespace Sample
