/*
 * Turns font tunables into text settings in two steps. LoadTextStyles fills one FontMetrics per
 * entry of kUiFonts in the GUI manager, and ApplyFontMetrics later looks up a text's font in the
 * same table and uses its index to find those metrics. Loading therefore has to come first, and
 * both arrays must keep the same order.
 */
#include "game/interface/gui/text_styles.h"

#include <algorithm>

#include "game/framework/data/tunables.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/item_text.h"
#include "game/interface/menu/page.h"

namespace {

constexpr int kSmallSize = 10;
constexpr int kLargeSize = 48;

// For "Medium" at 10 the first name read is Font_Medium_SpacingX_10.
FontMetrics::AtSize ReadMetricsAt(const char* font, int size) {
  return {{Tunable("Font_%s_SpacingX_%d", font, size), Tunable("Font_%s_SpacingY_%d", font, size)},
          {Tunable("Font_%s_Shadow_SX_%d", font, size), Tunable("Font_%s_Shadow_SY_%d", font, size)}};
}

void ApplyMetrics(const FontMetrics& metrics, Menu::CItemText& item) {
  // Size 10 gives 0, 29 gives 0.5 and 48 gives 1. Nothing clamps it, so size 86 gives 2 and
  // extends the line beyond the larger sample.
  const float t = (item.textSize - kSmallSize) / (kLargeSize - kSmallSize);
  const auto blend = [&](Tresk::Vector2 FontMetrics::AtSize::*value) {
    return metrics.atSize10.*value + (metrics.atSize48.*value - metrics.atSize10.*value) * t;
  };
  Tresk::UIText& text = item.Text();
  const Tresk::Vector2 spacing = blend(&FontMetrics::AtSize::spacing);
  text.letterSpacing = spacing.x;
  text.lineSpacing = spacing.y;
  text.shadowOffset = blend(&FontMetrics::AtSize::shadowOffset);
  text.shadowAlpha = metrics.shadowAlpha;
  text.shadowScale = {1, 1};
  text.shadow = false;
}

}  // namespace

void LoadTextStyles() {
  for (size_t i = 0; i < kUiFontCount; ++i) {
    const char* font = kUiFonts[i].tunableName;
    Game::Gui().fontMetrics[i] = {.size = Tunable("Font_%s_Size", font),
                                  .baseLine = Tunable("Font_%s_BaseLine", font),
                                  .shadowAlpha = Tunable("Font_%s_Shadow_Alpha", font),
                                  .atSize10 = ReadMetricsAt(font, kSmallSize),
                                  .atSize48 = ReadMetricsAt(font, kLargeSize)};
  }
}

void ApplyFontMetrics(Menu::CPage& page) {
  for (const auto& item : page.Items()) {
    auto* text = item->As<Menu::CItemText>();
    // Items that are not texts, and texts without a font, are passed over.
    if (!text || !text->Text().font) continue;
    const auto font = std::ranges::find(kUiFonts, text->Text().font->name.Text(), &UiFont::engineName);
    // A font outside the table leaves the text's settings as they were.
    if (font != kUiFonts.end()) {
      ApplyMetrics(Game::Gui().fontMetrics[static_cast<size_t>(font - kUiFonts.begin())], *text);
    }
  }
}
