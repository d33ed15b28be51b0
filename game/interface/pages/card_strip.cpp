/*
 * Helpers for pages that are strips of cards: one turns a card's distance from the middle of the
 * screen into scale, focus and caption opacity, the other finds a text by its row offset from a
 * key.
 */
#include "game/interface/pages/card_strip.h"

#include "engine/core/math/easing.h"
#include "game/framework/game.h"
#include "game/interface/menu/item.h"
#include "game/interface/text/text_manager.h"

namespace {

// Distances from the middle of the screen, in its widths.
constexpr float kFullFocusWithin = 0.05f;
constexpr float kCaptionGoneAt = 0.15f;
constexpr float kFocusWithin = 0.3f;
constexpr float kLargestShrink = 0.2f;

/// Eases from 0, in full focus, to 1 at `end`.
float Falloff(float distance, float end) {
  // With `end` at 0.3, distances up to 0.05 give 0, and 0.175 is halfway into the ease.
  return Tresk::EaseCosine(Tresk::Saturate((distance - kFullFocusWithin) / (end - kFullFocusWithin)));
}

}  // namespace

float CardFocus::Weigh(int cardIndex, Menu::CItem& card, const Menu::CItem& gauge) {
  const float distance = Tresk::AbsF(PivotPoint(gauge).x - 0.5f);
  // A card outside this range leaves index and alpha as they were. If two are within it, the last
  // one weighed wins.
  if (distance < kFocusWithin) {
    index = cardIndex;
    alpha = 1 - Falloff(distance, kCaptionGoneAt);
  }
  const float scale = 1 - kLargestShrink * Falloff(distance, kFocusWithin);
  card.Node().SetWorldScale({scale, scale});
  return distance;
}

Tresk::Vector2 PivotPoint(const Menu::CItem& item) { return item.GetScreenPosition() + item.pivot; }

const Tresk::TextEntry* CommonRowAfter(std::string_view key, int offset) {
  const Tresk::TextTable& bank = Game::Text().Bank(TextBank::Common);
  const int first = bank.IndexOf(key);
  if (first == Tresk::kNoIndex || offset < 0 || static_cast<size_t>(first + offset) >= bank.RowCount())
    return nullptr;
  return &bank.Rows()[first + offset];
}
