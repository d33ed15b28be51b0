/*
 * Sorts single UTF-16 units into directions and uses that to detect right-to-left text and to
 * reorder it in place. One forward walk mirrors brackets outside left-to-right runs and reverses
 * each run as a block.
 */
#include "engine/ui/right_to_left.h"

#include <algorithm>
#include <string_view>

namespace Tresk {
namespace {

enum class Direction { Neutral, LeftToRight, RightToLeft };

constexpr std::u16string_view kNeutralUnits = u"\t !\"%&'()+,-./:;<>?@[\\]^_|~\u00A9\u00B0";
constexpr std::u16string_view kBracketPairs = u"()[]{}";

constexpr bool InRange(char16_t unit, char16_t first, char16_t last) { return unit >= first && unit <= last; }

Direction DirectionOf(char16_t unit) {
  // Numbers read from left to right in any script: Arabic-Indic digits keep their order as European ones do.
  if (InRange(unit, u'\u0660', u'\u0669')) return Direction::LeftToRight;
  // Must follow the digit test, because those digits lie inside this range as well.
  if (InRange(unit, u'\u0590', u'\uFEFF')) return Direction::RightToLeft;
  return kNeutralUnits.find(unit) == std::u16string_view::npos ? Direction::LeftToRight : Direction::Neutral;
}

char16_t Mirrored(char16_t unit) {
  const size_t index = kBracketPairs.find(unit);
  // Flipping the lowest bit swaps the two of a pair: `[` at index 2 gives `]` at 3, and the
  // reverse.
  return index == std::u16string_view::npos ? unit : kBracketPairs[index ^ 1];
}

/// Neutral characters belong to a run only where they stand between two of its characters.
size_t EndOfLeftToRightRun(std::span<const char16_t> text, size_t start) {
  // The caller starts on a left-to-right unit, so the end lies past `start` and the caller's loop
  // moves on. In `ab, ` before a Hebrew letter the run is `ab`.
  size_t end = start;
  for (size_t i = start; i < text.size(); ++i) {
    const Direction direction = DirectionOf(text[i]);
    if (direction == Direction::RightToLeft) break;
    if (direction == Direction::LeftToRight) end = i + 1;
  }
  return end;
}

}  // namespace

bool HasRightToLeftUnits(std::span<const char16_t> text) {
  return std::ranges::count(text, Direction::RightToLeft, DirectionOf) != 0;
}

void ReorderRightToLeft(std::span<char16_t> text) {
  size_t position = 0;
  while (position < text.size()) {
    if (DirectionOf(text[position]) != Direction::LeftToRight) {
      text[position] = Mirrored(text[position]);
      ++position;
      continue;
    }
    const size_t end = EndOfLeftToRightRun(text, position);
    const std::span<char16_t> run = text.subspan(position, end - position);
    // Drawn leftwards, `12` would show as 21, so it is stored as `21`.
    std::ranges::reverse(run);
    if (end < text.size()) std::ranges::transform(run, run.begin(), Mirrored);
    position = end;
  }
}

bool IsArabic(char16_t unit) {
  return InRange(unit, u'\u0600', u'\u06FF') || InRange(unit, u'\uFB50', u'\uFDFF') ||
         InRange(unit, u'\uFE70', u'\uFEFE');
}

}  // namespace Tresk
