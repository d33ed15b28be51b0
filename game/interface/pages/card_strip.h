#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"

namespace Menu {
class CItem;
}
namespace Tresk {
struct TextEntry;
}

// What the pages that are a strip of cards share.

/// Finds, among the cards that are shown to it, the one at the middle of the screen.
struct CardFocus {
  /// Shrinks the card by the distance of `gauge`'s pivot from the middle, and returns that distance.
  float Weigh(int cardIndex, Menu::CItem& card, const Menu::CItem& gauge);

  int index = Tresk::kNoIndex;
  float alpha = 0;  ///< For the card's caption.
};

/// In screen units.
Tresk::Vector2 PivotPoint(const Menu::CItem& item);

/// The COMMON row that lies `offset` rows after that of a key. Null when there is none, or the offset is
/// negative.
const Tresk::TextEntry* CommonRowAfter(std::string_view key, int offset);
