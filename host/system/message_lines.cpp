#include "host/system/message_lines.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Host {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Where the character after the one at `at` starts; a stray continuation byte counts with the one before.
size_t NextCharacter(std::string_view text, size_t at) {
  for (++at; at < text.size() && IsContinuation(text[at]);) ++at;
  return at;
}

/// How much of a line a text takes.
struct Extent {
  size_t characters = 0;
  size_t width = 0;

  Extent operator+(const Extent& other) const { return {characters + other.characters, width + other.width}; }
};

class Measure {
 public:
  explicit Measure(const TextRoom& room) : room_(room) {}

  Extent Of(std::string_view text) const {
    Extent extent;
    for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
      ++extent.characters;
      extent.width += static_cast<unsigned char>(text[at]) < 0x80 ? room_.narrow : room_.wide;
    }
    return extent;
  }
  bool Fits(const Extent& extent) const {
    return extent.characters <= room_.columns && extent.width <= room_.lineWidth;
  }

 private:
  TextRoom room_;
};

/// Lines filled from left to right. Pieces of one word join without a space.
class LineFiller {
 public:
  LineFiller(const Measure& measure, std::string& out) : measure_(measure), out_(out) {}

  void AddWord(std::string_view word, const std::vector<std::string_view>& pieces) {
    if (measure_.Fits(measure_.Of(word))) {
      Add(word, /*spaced=*/true);
      return;
    }
    bool spaced = true;
    for (const std::string_view piece : pieces) {
      if (measure_.Fits(measure_.Of(piece))) {
        Add(piece, spaced);
      } else {
        AddCut(piece, spaced);
      }
      spaced = false;
    }
  }

  void EndLine() {
    out_ += '\n';
    line_ = {};
  }

 private:
  static constexpr std::string_view kSpace = " ";

  void Add(std::string_view text, bool spaced) {
    const Extent extent = measure_.Of(text);
    const bool gap = spaced && line_.characters > 0;
    if (line_.characters > 0 && !measure_.Fits(line_ + (gap ? measure_.Of(kSpace) : Extent{}) + extent)) {
      EndLine();
    } else if (gap) {
      Append(kSpace);
    }
    out_ += text;
    line_ = line_ + extent;
  }

  /// Fills what is left of the line, then whole lines, a character at a time.
  void AddCut(std::string_view text, bool spaced) {
    const Extent first = measure_.Of(text.substr(0, NextCharacter(text, 0)));
    if (spaced && line_.characters > 0) {
      if (measure_.Fits(line_ + measure_.Of(kSpace) + first)) {
        Append(kSpace);
      } else {
        EndLine();
      }
    }
    for (size_t at = 0; at < text.size();) {
      const size_t next = NextCharacter(text, at);
      const std::string_view character = text.substr(at, next - at);
      if (line_.characters > 0 && !measure_.Fits(line_ + measure_.Of(character))) EndLine();
      Append(character);
      at = next;
    }
  }

  void Append(std::string_view text) {
    out_ += text;
    line_ = line_ + measure_.Of(text);
  }

  const Measure& measure_;
  std::string& out_;
  Extent line_;
};

/// The quote whose opening quote character is at `at`; null when none is.
const Message::Quote* QuoteOpenedAt(const Message& message, size_t at) {
  for (const Message::Quote& quote : message.Quotes()) {
    if (quote.begin == at + 1) return &quote;
  }
  return nullptr;
}

/// Where the word that starts at `at` ends: at a space or a line end outside the message's quotes.
size_t WordEnd(const Message& message, size_t at) {
  const std::string_view text = message.Text();
  while (at < text.size() && text[at] != ' ' && text[at] != '\n') {
    const Message::Quote* quote = QuoteOpenedAt(message, at);
    at = quote != nullptr ? quote->end + 1 : at + 1;
  }
  return std::min(at, text.size());
}

/// The word cut after each slash of the names that it quotes. A run of slashes stays together, and a closing
/// quote never starts a piece.
std::vector<std::string_view> SplitAtSlashes(const Message& message, size_t begin, size_t end) {
  const std::string_view text = message.Text();
  std::vector<std::string_view> pieces;
  size_t start = begin;
  for (const Message::Quote& quote : message.Quotes()) {
    if (quote.begin <= begin || quote.end >= end) continue;
    for (size_t at = quote.begin; at + 1 < quote.end; ++at) {
      if (text[at] != '/' || text[at + 1] == '/') continue;
      pieces.push_back(text.substr(start, at + 1 - start));
      start = at + 1;
    }
  }
  pieces.push_back(text.substr(start, end - start));
  return pieces;
}

std::string Break(const Message& message, const Measure& measure) {
  const std::string_view text = message.Text();
  std::string lines;
  LineFiller filler(measure, lines);
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\n') {
      filler.EndLine();
      ++at;
    } else if (text[at] == ' ') {
      ++at;
    } else {
      const size_t end = WordEnd(message, at);
      filler.AddWord(text.substr(at, end - at), SplitAtSlashes(message, at, end));
      at = end;
    }
  }
  return lines;
}

}  // namespace

std::string BreakIntoLines(const Message& message, const TextRoom& room) {
  return Break(message, Measure(room));
}

}  // namespace Host
