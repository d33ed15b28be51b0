#include "host/system/message_lines.h"

#include <vector>

namespace Host {
namespace {

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

/// The line's words: runs between spaces, where a space inside double quotes belongs to its word. A quote
/// that nothing closes on the line quotes nothing.
std::vector<std::string_view> SplitIntoWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < line.size() && line[end] != ' ') {
      const size_t closing = line[end] == '"' ? line.find('"', end + 1) : std::string_view::npos;
      end = closing == std::string_view::npos ? end + 1 : closing + 1;
    }
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

void AppendBrokenLine(std::string_view line, size_t width, std::string& out) {
  size_t lineWidth = 0;
  for (const std::string_view word : SplitIntoWords(line)) {
    const size_t wordWidth = CountCharacters(word);
    if (lineWidth > 0 && lineWidth + 1 + wordWidth > width) {
      out += '\n';
      lineWidth = 0;
    }
    if (lineWidth > 0) {
      out += ' ';
      ++lineWidth;
    }
    out += word;
    lineWidth += wordWidth;
  }
}

}  // namespace

std::string BreakIntoLines(std::string_view text, size_t width) {
  std::string broken;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    AppendBrokenLine(text.substr(start, end == std::string_view::npos ? end : end - start), width, broken);
    if (end == std::string_view::npos) return broken;
    broken += '\n';
    start = end + 1;
  }
}

}  // namespace Host
