#pragma once

#include <array>
#include <string_view>

#include "engine/core/math/vector.h"

namespace Menu {
class CPage;
}

struct UiFont {
  const char* tunableName = "";
  std::string_view resourceName;  ///< Also its name in layouts.
  std::string_view engineName;
};

inline constexpr std::array<UiFont, 5> kUiFonts = {{
    {"Small", "font_small", "FONT#font_small"},
    {"Medium", "font_medium", "FONT#font_medium"},
    {"Big", "font_big", "FONT#font_big"},
    {"Score", "font_score", "FONT#font_score"},
    {"Editor", "font_editor", "FONT#font_editor"},
}};
inline constexpr size_t kUiFontCount = kUiFonts.size();
inline constexpr const UiFont& kDefaultUiFont = kUiFonts[1];

/// How a font is set, from the tunables. Spacings and offsets are in the nodes' units.
struct FontMetrics {
  struct AtSize {
    Tresk::Vector2 spacing;  ///< Between letters, and between lines.
    Tresk::Vector2 shadowOffset;
  };

  float size = 0;  ///< The text size at which the font is drawn unscaled.
  float baseLine = 0;
  float shadowAlpha = 0;
  AtSize atSize10;
  AtSize atSize48;
};

/// Reads the metrics of every font into the GUI manager.
void LoadTextStyles();

/// Gives each text of the page the spacing and shadow of its font, interpolated for its size.
void ApplyFontMetrics(Menu::CPage& page);
