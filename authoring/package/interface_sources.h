#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/resource/records/font_resource.h"

namespace Authoring {

struct FontSource {
  std::string texture{};
  uint16_t lineHeight = 0;
  /// Codes that are left out show the space's glyph, which is empty unless given.
  std::map<char16_t, Tresk::FontGlyph> glyphs{};
};

struct SpriteFrameSource {
  std::string name{};
  float ua = 0;
  float va = 0;
  float ub = 1;
  float vb = 1;
};

struct SpriteSetSource {
  std::string texture{};
  std::vector<SpriteFrameSource> frames{};
};

}  // namespace Authoring
