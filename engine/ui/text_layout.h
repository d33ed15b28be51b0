#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/resource/records/font_resource.h"

namespace Tresk {

/// A font as one text uses it. Lengths are in UI units and include the text's scale.
struct TextMetrics {
  /// Control characters, the no-break space and codes that the font lacks have the space's glyph. Null where
  /// the font's table leads to no glyph.
  const FontGlyph* GlyphOf(char16_t unit) const;
  /// Without letter spacing.
  float Advance(const FontGlyph* glyph) const;
  /// With letter spacing between the glyphs.
  float Width(std::u16string_view glyphs) const;

  const FontResource& font;
  float pixel = 0;  ///< The size of one of the font's pixels.
  float lineHeight = 0;
  float ascent = 0;
  float letterSpacing = 0;
  float lineSpacing = 0;
};

struct TextLine {
  float x = 0;  ///< Where the pen starts; set by the alignment.
  float y = 0;  ///< The line's top; after the alignment, its baseline.
  float width = 0;
  float height = 0;
  float baseline = 0;  ///< Below the top.
  size_t begin = 0;    ///< Offsets in the text, without the spaces at either end.
  size_t end = 0;
};

struct TextExtent {
  float width = 0;  ///< Of the widest line.
  float height = 0;
  bool overflow = false;  ///< A line reaches below the box.
};

/// Replaces `lines` by the text, wrapped greedily at spaces and line breaks. A word wider than the box gets a
/// line of its own.
TextExtent WrapText(std::u16string_view text, const TextMetrics& metrics, float boxWidth, float boxHeight,
                    Array<TextLine>& lines);

}  // namespace Tresk
