#include "host/system/message_lines.h"

#include <vector>

namespace Host {
namespace {

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

/// The position of the double quote that closes the one at `at`; npos when nothing closes it.
size_t ClosingQuote(std::string_view text, size_t at) {
  return text[at] == '"' ? text.find('"', at + 1) : std::string_view::npos;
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
      const size_t closing = ClosingQuote(line, end);
      end = closing == std::string_view::npos ? end + 1 : closing + 1;
    }
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

/// The word cut after each "/" of its quoted texts, so that a path that no line can hold goes on over lines
/// folder by folder. A file's own name stays with its closing quote and whatever follows that.
std::vector<std::string_view> SplitAtSlashes(std::string_view word) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = 0; at < word.size(); ++at) {
    const size_t closing = ClosingQuote(word, at);
    if (closing == std::string_view::npos) continue;
    for (size_t slash = word.find('/', at + 1); slash < closing; slash = word.find('/', slash + 1)) {
      // A run of slashes stays together, and a closing quote never starts a line.
      if (word[slash + 1] == '/' || slash + 1 == closing) continue;
      pieces.push_back(word.substr(start, slash + 1 - start));
      start = slash + 1;
    }
    at = closing;
  }
  pieces.push_back(word.substr(start));
  return pieces;
}

/// Lines of at most `width` characters, filled from left to right. Pieces of one word join without a space.
class LineFiller {
 public:
  LineFiller(size_t width, std::string& out) : width_(width), out_(out) {}

  void AddWord(std::string_view word) {
    const size_t wordWidth = CountCharacters(word);
    if (wordWidth <= width_) {
      Add(word, wordWidth, /*spaced=*/true);
      return;
    }
    bool spaced = true;
    for (const std::string_view piece : SplitAtSlashes(word)) {
      Add(piece, CountCharacters(piece), spaced);
      spaced = false;
    }
  }

 private:
  void Add(std::string_view text, size_t textWidth, bool spaced) {
    const size_t gap = spaced && lineWidth_ > 0 ? 1 : 0;
    if (lineWidth_ > 0 && lineWidth_ + gap + textWidth > width_) {
      out_ += '\n';
      lineWidth_ = 0;
    } else if (gap > 0) {
      out_ += ' ';
      ++lineWidth_;
    }
    out_ += text;
    lineWidth_ += textWidth;
  }

  size_t width_ = 0;
  std::string& out_;
  size_t lineWidth_ = 0;
};

void AppendBrokenLine(std::string_view line, size_t width, std::string& out) {
  LineFiller filler(width, out);
  for (const std::string_view word : SplitIntoWords(line)) filler.AddWord(word);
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
