/*
 * Builds a message in one string and records quoted names as byte offsets, which stay right when
 * later appends reallocate the text.
 */
#include "host/system/message.h"

#include <cstdint>

#include "host/system/utf8.h"

namespace Host {
namespace {

constexpr char kUnprintable = '?';

/// C0 and C1 controls and DEL, which would break a line or move the text.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<uint8_t>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080 to U+009F are encoded as C2 80 to C2 9F; from C2 A0 on, characters are kept.
  return lead == 0xC2 && static_cast<uint8_t>(character[1]) < 0xA0;
}

}  // namespace

Message& Message::Add(std::string_view text) {
  text_ += text;
  return *this;
}

Message& Message::AddQuoted(std::string_view name) {
  text_ += '"';
  // After "No ", the name "a\n" gives `No "a?"` with begin 4 and end 6.
  Quote quote{.begin = text_.size(), .end = 0};
  while (!name.empty()) {
    const size_t length = Utf8::CharacterLength(name);
    // A length of 0 still consumes one byte, so the loop ends.
    const std::string_view character = name.substr(0, length == 0 ? 1 : length);
    if (length == 0 || IsControl(character)) {
      text_ += kUnprintable;
    } else {
      text_ += character;
    }
    name.remove_prefix(character.size());
  }
  quote.end = text_.size();
  quotes_.push_back(quote);
  text_ += '"';
  return *this;
}

std::string_view Message::QuotedName(size_t quote) const {
  // Throws std::out_of_range for an index past the last quote.
  const Quote& span = quotes_.at(quote);
  return std::string_view(text_).substr(span.begin, span.Size());
}

}  // namespace Host
