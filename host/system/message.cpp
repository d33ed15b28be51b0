#include "host/system/message.h"

#include <cstdint>

namespace Host {
namespace {

constexpr char kUnprintable = '?';

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

/// The length of the well-formed UTF-8 character that starts the text; 0 when none does. The limits on the
/// second byte refuse overlong forms, surrogates and code points past U+10FFFF.
size_t CharacterLength(std::string_view text) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t at = 2; at < length; ++at) {
    if (!IsContinuation(byte(at))) return 0;
  }
  return length;
}

/// C0 and C1 controls and DEL, which would break a line or move the text.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<uint8_t>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<uint8_t>(character[1]) < 0xA0;
}

}  // namespace

Message& Message::Add(std::string_view text) {
  text_ += text;
  return *this;
}

Message& Message::AddQuoted(std::string_view name) {
  text_ += '"';
  Quote quote{.begin = text_.size(), .end = 0};
  while (!name.empty()) {
    const size_t length = CharacterLength(name);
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
  const Quote& span = quotes_.at(quote);
  return std::string_view(text_).substr(span.begin, span.Size());
}

}  // namespace Host
