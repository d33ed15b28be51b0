/*
 * Cuts text into pieces for line wrapping. Each call of Next skips empty slots, classifies the
 * first unit left and passes a length to Take, which moves the position on, so tokens come in text
 * order until nullopt marks the end.
 */
#include "engine/ui/text_tokens.h"

#include <algorithm>

#include "engine/ui/text_entry.h"

namespace Tresk {
namespace {

bool EndsWord(char16_t unit) {
  return unit == u' ' || unit == u'\n' || unit == kParameterMarker || unit == TextString::kEmptySlot;
}

}  // namespace

std::optional<size_t> LeadingParameter(std::u16string_view text) {
  // The marker with '1' to '4' gives 0 to 3; with '0' or '5', or at the end of the text, it gives
  // nothing.
  if (text.size() < 2 || text[0] != kParameterMarker || text[1] < u'1') return std::nullopt;
  const auto index = static_cast<size_t>(text[1] - u'1');
  if (index >= kTextParameterCount) return std::nullopt;
  return index;
}

std::optional<TextToken> TextTokenReader::Next() {
  using enum TextToken::Kind;
  while (position_ < text_.size() && text_[position_] == TextString::kEmptySlot) ++position_;
  const std::u16string_view rest = text_.substr(position_);
  if (rest.empty()) return std::nullopt;

  switch (rest.front()) {
    case u'\n': return Take(LineBreak, 1);
    case u' ': return Take(Space, 1);
    case kParameterMarker: return Take(Marker, LeadingParameter(rest) ? 2 : 1);
    // At least one unit long, because the loop and the cases above have dealt with whatever ends a
    // word. Next therefore always advances.
    default: return Take(Word, static_cast<size_t>(std::ranges::find_if(rest, EndsWord) - rest.begin()));
  }
}

TextToken TextTokenReader::Take(TextToken::Kind kind, size_t length) {
  const bool drawn = kind == TextToken::Kind::Word || kind == TextToken::Kind::Space;
  // Breaks and markers get an empty view, but their offsets still cover their units.
  const TextToken token{kind, position_, position_ + length, text_.substr(position_, drawn ? length : 0)};
  position_ = token.end;
  return token;
}

}  // namespace Tresk
