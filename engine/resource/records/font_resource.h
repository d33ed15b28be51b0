#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/resource/resource_handle.h"

namespace Tresk {

/// Metrics are in pixels; (ua, va) is the top-left texture coordinate and (ub, vb) the bottom-right.
struct FontGlyph {
  int16_t leftSpace = 0;
  uint16_t width = 0;
  int16_t rightSpace = 0;
  float ua = 0;
  float va = 0;
  float ub = 0;
  float vb = 0;
};

struct FontResource {
  /// The glyph of a code up to `highestCode`.
  const FontGlyph& Glyph(char16_t code) const { return glyphs[glyphIndices[code]]; }

  std::string_view entryName{};
  TextureHandle texture{};
  uint16_t lineHeight = 0;
  uint16_t highestCode = 0;                  ///< At least the space's.
  std::span<const uint16_t> glyphIndices{};  ///< For each code from 0 to the highest, an index into `glyphs`.
  std::span<const FontGlyph> glyphs{};
};

}  // namespace Tresk
