#include "host/system/message_lines.h"

#include <algorithm>
#include <array>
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

/// What parts a quoted path: the host's slash, and the backslash of the names that the game's data gives.
bool IsSeparator(char character) { return character == '/' || character == '\\'; }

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

  /// The word `text[begin, end)`, which holds the quotes given. One that no line holds goes in pieces, each
  /// ending after a separator of those quotes that no other separator follows and that does not end its name.
  void AddWord(std::string_view text, size_t begin, size_t end, std::span<const Message::Quote> quotes) {
    const std::string_view word = text.substr(begin, end - begin);
    if (measure_.Fits(measure_.Of(word))) {
      Add(word, /*spaced=*/true);
      return;
    }
    bool spaced = true;
    size_t start = begin;
    for (const Message::Quote& quote : quotes) {
      for (size_t at = quote.begin; at + 1 < quote.end; ++at) {
        if (!IsSeparator(text[at]) || IsSeparator(text[at + 1])) continue;
        AddPiece(text.substr(start, at + 1 - start), spaced);
        spaced = false;
        start = at + 1;
      }
    }
    AddPiece(text.substr(start, end - start), spaced);
  }

  void EndLine() {
    out_ += '\n';
    line_ = {};
  }

 private:
  static constexpr std::string_view kSpace = " ";

  void AddPiece(std::string_view piece, bool spaced) {
    if (measure_.Fits(measure_.Of(piece))) {
      Add(piece, spaced);
    } else {
      AddCut(piece, spaced);
    }
  }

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

/// Words end at a space or a line end outside the message's quotes.
std::string Break(const Message& message, const Measure& measure) {
  const std::string_view text = message.Text();
  const std::span<const Message::Quote> quotes = message.Quotes();
  std::string lines;
  LineFiller filler(measure, lines);
  // The first quote that does not open before `at`.
  size_t quote = 0;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\n') {
      filler.EndLine();
      ++at;
    } else if (text[at] == ' ') {
      ++at;
    } else {
      const size_t firstQuote = quote;
      size_t end = at;
      while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
        // A quote's name begins after its opening quote character.
        while (quote < quotes.size() && quotes[quote].begin < end + 1) ++quote;
        if (quote < quotes.size() && quotes[quote].begin == end + 1) {
          end = quotes[quote++].end + 1;
        } else {
          ++end;
        }
      }
      end = std::min(end, text.size());
      filler.AddWord(text, at, end, quotes.subspan(firstQuote, quote - firstQuote));
      at = end;
    }
  }
  return lines;
}

size_t CountLines(std::string_view lines) { return std::ranges::count(lines, '\n') + 1; }

bool FitsIn(const Message& message, const Measure& measure) {
  return CountLines(Break(message, measure)) <= measure.Lines();
}

/// The message with other names in the place of those that it quotes; `nameOf` gives each quote's name.
template <class NameOf>
Message WithQuotedNames(const Message& message, NameOf nameOf) {
  const std::string_view text = message.Text();
  Message result;
  size_t at = 0;
  for (size_t quote = 0; quote < message.Quotes().size(); ++quote) {
    const Message::Quote& span = message.Quotes()[quote];
    result.Add(text.substr(at, span.begin - 1 - at));
    result.AddQuoted(nameOf(quote));
    at = span.end + 1;
  }
  result.Add(text.substr(at));
  return result;
}

Message WithQuotedName(const Message& message, size_t replaced, std::string_view name) {
  return WithQuotedNames(message,
                         [&](size_t quote) { return quote == replaced ? name : message.QuotedName(quote); });
}

/// The shorter forms of a quoted name that a fit tries, from the least shortened to the most, in three runs:
/// without middle folders, its first folders, one fewer each time, "…", its last folder and its own name;
/// then its first folders, "…" and its own name; then its first and last characters, one fewer each time,
/// around "…". The first folder of an absolute path is the one after its root, and it always stays. While a
/// line can hold its own name, which follows its last separator, that stays whole too.
///
/// Each form of a run is the one before it less a folder or a character, and so needs as many lines or
/// fewer, save where a piece that no line held now fits one and starts a line of its own; the form tried is
/// found by bisection over each run. Where that exception falls the form found fits and the one before it
/// does not, though an earlier one may. Each form is made afresh, in time linear in the name, and only the
/// one being tried is kept.
class ShortForms {
 public:
  ShortForms(std::string_view name, const Measure& measure) : name_(name) {
    size_t ownStart = 0, ownCharacters = 0;
    for (size_t at = 0; at < name.size(); at = NextCharacter(name, at)) {
      ++characters_;
      ++ownCharacters;
      if (IsSeparator(name[at])) {
        ++parts_;
        ownStart = at + 1;
        ownCharacters = 0;
      }
    }
    // An absolute path's first part is the empty one before its root.
    fewestFirst_ = !name.empty() && IsSeparator(name[0]) ? 2 : 1;
    size_t keptAtLeast = 0;
    if (measure.Fits(measure.Of(name.substr(ownStart)))) {
      const size_t tail = ownStart > 0 ? ownCharacters + 1 : characters_;
      keptAtLeast = 2 * tail;
    }
    runs_[0] = FolderRun(kLastFolderAndOwnName);
    runs_[1] = FolderRun(kOwnName);
    runs_[2] = characters_ > keptAtLeast ? characters_ - keptAtLeast : 0;
  }

  /// The least shortened form, as bisection finds it, that lets the message fit with it in the place of quote
  /// `quote`; the last form when none does, and the name itself when it has no shorter form.
  std::string FormThatFits(const Message& message, size_t quote, const Measure& measure) const {
    const auto fits = [&](size_t form) {
      return FitsIn(WithQuotedName(message, quote, Form(form)), measure);
    };
    size_t runStart = 0;
    for (const size_t runSize : runs_) {
      size_t first = runStart, last = runStart + runSize;
      runStart = last;
      if (runSize == 0 || !fits(last - 1)) continue;
      for (--last; first < last;) {
        const size_t middle = first + (last - first) / 2;
        if (fits(middle)) {
          last = middle;
        } else {
          first = middle + 1;
        }
      }
      return Form(last);
    }
    return Shortest();
  }

  std::string Shortest() const { return Count() > 0 ? Form(Count() - 1) : std::string(name_); }

 private:
  static constexpr size_t kLastFolderAndOwnName = 2, kOwnName = 1;

  size_t Count() const { return runs_[0] + runs_[1] + runs_[2]; }

  /// How many first parts the least shortened form that keeps the last `last` parts keeps.
  size_t MostFirst(size_t last) const { return parts_ - std::min(parts_, last + 1); }

  /// The forms that keep the last `last` parts: the first folders, from all that leave one out to the fewest.
  size_t FolderRun(size_t last) const {
    const size_t mostFirst = MostFirst(last);
    return mostFirst >= fewestFirst_ ? mostFirst - fewestFirst_ + 1 : 0;
  }

  std::string Form(size_t form) const {
    if (form < runs_[0])
      return WithoutMiddleFolders(MostFirst(kLastFolderAndOwnName) - form, kLastFolderAndOwnName);
    form -= runs_[0];
    if (form < runs_[1]) return WithoutMiddleFolders(MostFirst(kOwnName) - form, kOwnName);
    return WithoutMiddleCharacters(characters_ - 1 - (form - runs_[1]));
  }

  /// The name's first `first` parts, "…" and its last `last` parts, with the separators between them.
  std::string WithoutMiddleFolders(size_t first, size_t last) const {
    size_t headEnd = 0, tailStart = 0;
    for (size_t at = 0, separators = 0; at < name_.size(); ++at) {
      if (!IsSeparator(name_[at])) continue;
      ++separators;
      if (separators == first) headEnd = at + 1;
      if (separators == parts_ - last) tailStart = at;
    }
    return std::string(name_.substr(0, headEnd)) + std::string(kEllipsis) +
           std::string(name_.substr(tailStart));
  }

  /// The name's first and last of `kept` characters around "…".
  std::string WithoutMiddleCharacters(size_t kept) const {
    const size_t head = (kept + 1) / 2;
    const size_t tail = kept - head;
    size_t headEnd = name_.size(), tailStart = name_.size();
    size_t character = 0;
    for (size_t at = 0; at < name_.size(); at = NextCharacter(name_, at), ++character) {
      if (character == head) headEnd = at;
      if (tail > 0 && character == characters_ - tail) tailStart = at;
    }
    return std::string(name_.substr(0, headEnd)) + std::string(kEllipsis) +
           std::string(name_.substr(tailStart));
  }

  std::string_view name_;
  size_t characters_ = 0;
  size_t parts_ = 1;
  size_t fewestFirst_ = 1;
  /// How many forms each run has.
  std::array<size_t, 3> runs_ = {};
};

/// The message's quotes, the longest first.
std::vector<size_t> LongestQuotesFirst(const Message& message) {
  std::vector<size_t> order(message.Quotes().size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{},
                           [&](size_t quote) { return message.Quotes()[quote].Size(); });
  return order;
}

/// The message with each quote in its shortest form.
Message Shortest(const Message& message, const Measure& measure) {
  std::vector<std::string> names;
  for (size_t quote = 0; quote < message.Quotes().size(); ++quote)
    names.push_back(ShortForms(message.QuotedName(quote), measure).Shortest());
  return WithQuotedNames(message, [&](size_t quote) { return std::string_view(names[quote]); });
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
  std::string lines = Break(message, measure);
  if (CountLines(lines) <= measure.Lines()) return lines;
  // A name shortened loses what it names, which is worth it only when the whole message then shows.
  if (!FitsIn(Shortest(message, measure), measure)) return CutToLines(lines, measure);
  Message fitted = message;
  for (const size_t quote : LongestQuotesFirst(message)) {
    const ShortForms forms(fitted.QuotedName(quote), measure);
    fitted = WithQuotedName(fitted, quote, forms.FormThatFits(fitted, quote, measure));
    lines = Break(fitted, measure);
    if (CountLines(lines) <= measure.Lines()) return lines;
  }
  return CutToLines(lines, measure);
}

}  // namespace Host
