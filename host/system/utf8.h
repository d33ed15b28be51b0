#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Walks UTF-8 text by its characters. Text from outside may hold bytes of no well-formed character: each
/// such byte is a character of its own, which a message shows as it is or replaces.
namespace Host::Utf8 {

inline bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

/// The length of the well-formed UTF-8 character that starts the text; 0 when none does, the text being empty
/// among others. The limits on the second byte refuse overlong forms, surrogates and code points past
/// U+10FFFF.
inline size_t CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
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
    if (!IsContinuation(text[at])) return 0;
  }
  return length;
}

/// Where the character after the one that starts at `at` starts; a byte of no well-formed character is one.
inline size_t NextCharacter(std::string_view text, size_t at) {
  const size_t length = CharacterLength(text.substr(at));
  return at + (length == 0 ? 1 : length);
}

}  // namespace Host::Utf8
