#include "host/system/message_lines.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "host/system/utf8.h"

namespace Host {
namespace {

using Utf8::NextCharacter;

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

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
  size_t Lines() const { return std::max<size_t>(room_.lines, 1); }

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

size_t CountLines(std::string_view lines) { return std::ranges::count(lines, '\n') + 1; }

/// The message with another name in the place of one that it quotes.
Message WithQuotedName(const Message& message, size_t replaced, std::string_view name) {
  const std::string_view text = message.Text();
  Message result;
  size_t at = 0;
  for (size_t quote = 0; quote < message.Quotes().size(); ++quote) {
    const Message::Quote& span = message.Quotes()[quote];
    result.Add(text.substr(at, span.begin - 1 - at));
    result.AddQuoted(quote == replaced ? name : message.QuotedName(quote));
    at = span.end + 1;
  }
  result.Add(text.substr(at));
  return result;
}

std::vector<std::string_view> SplitIntoParts(std::string_view path) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

std::string Join(std::span<const std::string_view> parts) {
  std::string joined;
  for (size_t part = 0; part < parts.size(); ++part)
    joined += (part > 0 ? "/" : "") + std::string(parts[part]);
  return joined;
}

/// The path without some of its middle folders, from the fewest left out to the most: its first folders,
/// one fewer each time, "…", its last folder and its own name; then its first folders, "…" and its own name.
/// The first folder of an absolute path is the one after its root, and it always stays.
std::vector<std::string> FormsWithoutMiddleFolders(std::string_view path) {
  const std::vector<std::string_view> parts = SplitIntoParts(path);
  const std::span<const std::string_view> all(parts);
  // An absolute path's first part is the empty one before its root.
  const size_t fewestFirst = parts.front().empty() ? 2 : 1;
  constexpr size_t kLastFolderAndOwnName = 2, kOwnName = 1;
  std::vector<std::string> forms;
  for (const size_t last : {kLastFolderAndOwnName, kOwnName}) {
    for (size_t first = parts.size() - std::min(parts.size(), last + 1); first >= fewestFirst; --first)
      forms.push_back(Join(all.first(first)) + "/" + std::string(kEllipsis) + "/" + Join(all.last(last)));
  }
  return forms;
}

/// The name's first and last of `kept` characters around "…"; `starts` gives where each of its characters
/// starts.
std::string WithoutMiddleCharacters(std::string_view name, std::span<const size_t> starts, size_t kept) {
  const size_t head = (kept + 1) / 2;
  const size_t tail = kept - head;
  const size_t headEnd = head < starts.size() ? starts[head] : name.size();
  const size_t tailStart = tail > 0 ? starts[starts.size() - tail] : name.size();
  return std::string(name.substr(0, headEnd)) + std::string(kEllipsis) + std::string(name.substr(tailStart));
}

/// The message with the quote shortened as little as lets it fit: without middle folders, else without
/// middle characters, one more each time. Shortened to "…" when nothing fits.
Message WithShortenedQuote(const Message& message, size_t quote, const Measure& measure) {
  const std::string_view name = message.QuotedName(quote);
  const auto fits = [&](const Message& shortened) {
    return CountLines(Break(shortened, measure)) <= measure.Lines();
  };
  for (const std::string& form : FormsWithoutMiddleFolders(name)) {
    Message shortened = WithQuotedName(message, quote, form);
    if (fits(shortened)) return shortened;
  }
  std::vector<size_t> starts;
  for (size_t at = 0; at < name.size(); at = NextCharacter(name, at)) starts.push_back(at);
  Message shortened = WithQuotedName(message, quote, kEllipsis);
  for (size_t kept = starts.size(); kept-- > 0;) {
    shortened = WithQuotedName(message, quote, WithoutMiddleCharacters(name, starts, kept));
    if (fits(shortened)) break;
  }
  return shortened;
}

/// The message's quotes, the longest first.
std::vector<size_t> LongestQuotesFirst(const Message& message) {
  std::vector<size_t> order(message.Quotes().size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{},
                           [&](size_t quote) { return message.Quotes()[quote].Size(); });
  return order;
}

/// The first lines that the room holds, the last of them ending with "…".
std::string CutToLines(std::string_view lines, const Measure& measure) {
  size_t end = 0;
  for (size_t line = 0; line < measure.Lines(); ++line) end = lines.find('\n', end) + 1;
  std::string cut(lines.substr(0, end - 1));
  const size_t lastLine = cut.rfind('\n') + 1;
  while (cut.size() > lastLine &&
         !measure.Fits(measure.Of(std::string_view(cut).substr(lastLine)) + measure.Of(kEllipsis))) {
    size_t last = lastLine;
    for (size_t at = lastLine; at < cut.size(); at = NextCharacter(cut, at)) last = at;
    cut.resize(last);
  }
  return cut + std::string(kEllipsis);
}

}  // namespace

std::string BreakIntoLines(const Message& message, const TextRoom& room) {
  return Break(message, Measure(room));
}

std::string FitIntoLines(const Message& message, const TextRoom& room) {
  const Measure measure(room);
  Message fitted = message;
  std::string lines = Break(fitted, measure);
  for (const size_t quote : LongestQuotesFirst(message)) {
    if (CountLines(lines) <= measure.Lines()) return lines;
    fitted = WithShortenedQuote(fitted, quote, measure);
    lines = Break(fitted, measure);
  }
  return CountLines(lines) <= measure.Lines() ? lines : CutToLines(lines, measure);
}

}  // namespace Host
