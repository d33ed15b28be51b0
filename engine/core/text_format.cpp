/*
 * Formats text into fixed buffers and compares texts, both exactly and with ASCII case folded.
 */
#include "engine/core/text_format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Tresk {
namespace {

int FormatList(std::span<char> buffer, const char* format, va_list arguments) {
  // There is no room for a terminator, and size() - 1 below would wrap round.
  if (buffer.empty()) return 0;
  const int wanted = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  // vsnprintf returns the length it wanted, or a negative number on failure: 12 characters for a
  // buffer of 8 give 7, and a failure gives an empty text.
  const int written = std::clamp(wanted, 0, static_cast<int>(buffer.size() - 1));
  buffer[static_cast<std::size_t>(written)] = '\0';
  return written;
}

}  // namespace

int FormatString(std::span<char> buffer, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = FormatList(buffer, format, arguments);
  va_end(arguments);
  return written;
}

int FormatStringN(char* buffer, std::size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = FormatList({buffer, size}, format, arguments);
  va_end(arguments);
  return written;
}

bool StringEquals(const char* a, const char* b) {
  return a == b || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ToLowerAscii, ToLowerAscii);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // An empty part is found as an empty range, which would look like a miss, so it is tested first.
  return part.empty() || !std::ranges::search(text, part, {}, ToLowerAscii, ToLowerAscii).empty();
}

}  // namespace Tresk
