#include "host/system/message_lines.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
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
  bool operator==(const Extent& other) const = default;
};

class Measure {
 public:
  explicit Measure(const TextRoom& room) : room_(room) {}

  size_t WidthOf(char lead) const {
    return static_cast<unsigned char>(lead) < 0x80 ? room_.narrow : room_.wide;
  }
  Extent Of(std::string_view text) const {
    Extent extent;
    for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
      ++extent.characters;
      extent.width += WidthOf(text[at]);
    }
    return extent;
  }
  bool Fits(const Extent& extent) const {
    return extent.characters <= room_.columns && extent.width <= room_.lineWidth;
  }
  /// How many more characters of `width` each fit after `line`.
  size_t RoomFor(size_t width, const Extent& line) const {
    if (line.characters > room_.columns || line.width > room_.lineWidth) return 0;
    const size_t byWidth = width == 0 ? SIZE_MAX : (room_.lineWidth - line.width) / width;
    return std::min(room_.columns - line.characters, byWidth);
  }
  size_t Lines() const { return std::max<size_t>(room_.lines, 1); }

 private:
  TextRoom room_;
};

/// A piece of a word that goes on one line where one holds it: the whole word, or the part of a quoted name
/// up to and with a separator.
struct Piece {
  /// Where it lies in its word, in bytes.
  size_t begin = 0;
  size_t size = 0;
  Extent extent;
  /// The width of each character when all have the same, which lets a count of lines skip over the piece.
  std::optional<size_t> evenWidth;
};

/// How much of a line a word takes, and the pieces that it goes in when no line holds it whole.
struct WordShape {
  Extent extent;
  std::vector<Piece> pieces;
};

Piece PieceOf(std::string_view word, size_t begin, size_t end, const Measure& measure) {
  const std::string_view text = word.substr(begin, end - begin);
  Piece piece{.begin = begin, .size = text.size(), .extent = measure.Of(text), .evenWidth = std::nullopt};
  if (!text.empty()) {
    piece.evenWidth = measure.WidthOf(text[0]);
    for (size_t at = 0; at < text.size() && piece.evenWidth; at = NextCharacter(text, at))
      if (measure.WidthOf(text[at]) != *piece.evenWidth) piece.evenWidth.reset();
  }
  return piece;
}

/// The word `text`, which holds the quotes given. One that no line holds goes in pieces, each ending after a
/// separator of those quotes that no other separator follows and that does not end its name.
WordShape ShapeOf(std::string_view text, std::span<const Message::Quote> quotes, const Measure& measure) {
  WordShape shape{.extent = measure.Of(text), .pieces = {}};
  if (measure.Fits(shape.extent)) return shape;
  size_t start = 0;
  for (const Message::Quote& quote : quotes) {
    for (size_t at = quote.begin; at + 1 < quote.end; ++at) {
      if (!IsSeparator(text[at]) || IsSeparator(text[at + 1])) continue;
      shape.pieces.push_back(PieceOf(text, start, at + 1, measure));
      start = at + 1;
    }
  }
  shape.pieces.push_back(PieceOf(text, start, text.size(), measure));
  return shape;
}

/// Where lines being filled have come to.
struct LinePlace {
  /// The line being filled, the first being 0.
  size_t line = 0;
  Extent extent;
};

/// Lines filled from left to right, written out where a text is given and otherwise only counted. Pieces of
/// one word join without a space.
class LineFiller {
 public:
  LineFiller(const Measure& measure, std::string* out, LinePlace place = {})
      : measure_(measure), out_(out), place_(place), space_(measure.Of(kSpace)) {}

  /// The word `text` of that shape.
  void AddWord(std::string_view text, const WordShape& shape) {
    if (shape.pieces.empty()) {
      Add(text, shape.extent, /*spaced=*/true);
      return;
    }
    bool spaced = true;
    for (const Piece& piece : shape.pieces) {
      const std::string_view pieceText = text.substr(piece.begin, piece.size);
      if (measure_.Fits(piece.extent)) {
        Add(pieceText, piece.extent, spaced);
      } else {
        AddCut(pieceText, piece, spaced);
      }
      spaced = false;
    }
  }

  void EndLine() {
    if (out_ != nullptr) *out_ += '\n';
    ++place_.line;
    place_.extent = {};
  }

  const LinePlace& Place() const { return place_; }

 private:
  static constexpr std::string_view kSpace = " ";

  void Add(std::string_view text, const Extent& extent, bool spaced) {
    const bool gap = spaced && place_.extent.characters > 0;
    if (place_.extent.characters > 0 && !measure_.Fits(place_.extent + (gap ? space_ : Extent{}) + extent)) {
      EndLine();
    } else if (gap) {
      Append(kSpace, space_);
    }
    Append(text, extent);
  }

  /// Fills what is left of the line, then whole lines, a character at a time.
  void AddCut(std::string_view text, const Piece& piece, bool spaced) {
    const size_t firstEnd = NextCharacter(text, 0);
    const Extent first = measure_.Of(text.substr(0, firstEnd));
    if (spaced && place_.extent.characters > 0) {
      if (measure_.Fits(place_.extent + space_ + first)) {
        Append(kSpace, space_);
      } else {
        EndLine();
      }
    }
    if (out_ == nullptr && piece.evenWidth) {
      CountEvenCut(piece.extent.characters, *piece.evenWidth);
      return;
    }
    for (size_t at = 0; at < text.size();) {
      const size_t next = NextCharacter(text, at);
      const std::string_view character = text.substr(at, next - at);
      const Extent extent{1, measure_.WidthOf(text[at])};
      if (place_.extent.characters > 0 && !measure_.Fits(place_.extent + extent)) EndLine();
      Append(character, extent);
      at = next;
    }
  }

  /// What the loop of AddCut does with `characters` characters of `width` each, in a few steps.
  void CountEvenCut(size_t characters, size_t width) {
    const size_t perLine = std::max<size_t>(measure_.RoomFor(width, {}), 1);
    size_t onThisLine = measure_.RoomFor(width, place_.extent);
    if (place_.extent.characters == 0) onThisLine = perLine;
    size_t left = characters - std::min(characters, onThisLine);
    place_.extent = place_.extent + Extent{characters - left, (characters - left) * width};
    if (left == 0) return;
    const size_t moreLines = (left + perLine - 1) / perLine;
    const size_t onLastLine = left - (moreLines - 1) * perLine;
    place_.line += moreLines;
    place_.extent = {onLastLine, onLastLine * width};
  }

  void Append(std::string_view text, const Extent& extent) {
    if (out_ != nullptr) *out_ += text;
    place_.extent = place_.extent + extent;
  }

  const Measure& measure_;
  std::string* out_ = nullptr;
  LinePlace place_;
  Extent space_;
};

/// Calls `onWord(begin, end, firstQuote, quoteCount)` for each word of the message and `onLineEnd()` for
/// each of its line ends, in their order. Words end at a space or a line end outside the message's quotes.
template <class OnWord, class OnLineEnd>
void ForEachWord(const Message& message, OnWord onWord, OnLineEnd onLineEnd) {
  const std::string_view text = message.Text();
  const std::span<const Message::Quote> quotes = message.Quotes();
  // The first quote that does not open before `at`.
  size_t quote = 0;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\n') {
      onLineEnd();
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
      onWord(at, end, firstQuote, quote - firstQuote);
      at = end;
    }
  }
}

/// The quotes of `[first, first + count)` as they lie in the word that starts at `begin`.
std::vector<Message::Quote> QuotesInWord(const Message& message, size_t begin, size_t first, size_t count) {
  std::vector<Message::Quote> quotes;
  for (const Message::Quote& quote : message.Quotes().subspan(first, count))
    quotes.push_back({.begin = quote.begin - begin, .end = quote.end - begin});
  return quotes;
}

std::string Break(const Message& message, const Measure& measure) {
  const std::string_view text = message.Text();
  std::string lines;
  LineFiller filler(measure, &lines);
  ForEachWord(
      message,
      [&](size_t begin, size_t end, size_t firstQuote, size_t quoteCount) {
        const std::string_view word = text.substr(begin, end - begin);
        filler.AddWord(word, ShapeOf(word, QuotesInWord(message, begin, firstQuote, quoteCount), measure));
      },
      [&] { filler.EndLine(); });
  return lines;
}

size_t CountLines(std::string_view lines) { return std::ranges::count(lines, '\n') + 1; }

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

/// A message laid out word by word, where the name of one quote at a time changes. It keeps where each word
/// starts, so that a name tried in a quote's place is laid out from its own word only as far as the lines
/// are found to overrun the room or to reach a word where they did before; from there on all is the same.
class WordLayout {
 public:
  WordLayout(const Message& message, const Measure& measure) : message_(message), measure_(measure) {
    const std::string_view text = message.Text();
    ForEachWord(
        message,
        [&](size_t begin, size_t end, size_t firstQuote, size_t quoteCount) {
          for (size_t quote = 0; quote < quoteCount; ++quote) placeOf_.push_back({words_.size(), quote});
          Word& word = words_.emplace_back();
          word.text = text.substr(begin, end - begin);
          word.quotes = QuotesInWord(message, begin, firstQuote, quoteCount);
          word.shape = ShapeOf(word.text, word.quotes, measure);
        },
        [&] { words_.emplace_back().lineEnd = true; });
    starts_.resize(words_.size());
    LineFiller filler(measure_, nullptr);
    for (size_t word = 0; word < words_.size(); ++word) {
      starts_[word] = filler.Place();
      LayOut(words_[word], filler);
    }
    lines_ = filler.Place().line + 1;
  }
  WordLayout(const WordLayout&) = delete;
  WordLayout& operator=(const WordLayout&) = delete;

  size_t Lines() const { return lines_; }

  std::string_view Name(size_t quote) const {
    const Word& word = words_[placeOf_[quote].word];
    const Message::Quote& span = word.quotes[placeOf_[quote].quote];
    return std::string_view(word.text).substr(span.begin, span.Size());
  }

  /// The lines that the message takes with `name` in the place of quote `quote`, or a number past `atMost`
  /// when it takes more than `atMost`.
  size_t LinesWith(size_t quote, std::string_view name, size_t atMost) const {
    const size_t first = placeOf_[quote].word;
    const Word changed = WithName(quote, name);
    LineFiller filler(measure_, nullptr, starts_[first]);
    filler.AddWord(changed.text, changed.shape);
    for (size_t word = first + 1; word < words_.size(); ++word) {
      if (filler.Place().line >= atMost) return atMost + 1;
      if (filler.Place().extent == starts_[word].extent)
        return filler.Place().line + lines_ - starts_[word].line;
      LayOut(words_[word], filler);
    }
    return filler.Place().line + 1;
  }

  void SetName(size_t quote, std::string_view name) {
    const size_t word = placeOf_[quote].word;
    words_[word] = WithName(quote, name);
    LayOutFrom(word);
  }

  Message ToMessage() const {
    return WithQuotedNames(message_, [&](size_t quote) { return Name(quote); });
  }

 private:
  struct Word {
    std::string text;
    std::vector<Message::Quote> quotes;
    WordShape shape;
    bool lineEnd = false;
  };
  /// Which word holds a quote, and which of the word's quotes it is.
  struct QuotePlace {
    size_t word = 0;
    size_t quote = 0;
  };

  Word WithName(size_t quote, std::string_view name) const {
    const auto [index, inWord] = placeOf_[quote];
    const Word& word = words_[index];
    const Message::Quote& span = word.quotes[inWord];
    Word changed;
    changed.text = word.text.substr(0, span.begin) + std::string(name) + word.text.substr(span.end);
    changed.quotes = word.quotes;
    changed.quotes[inWord].end = span.begin + name.size();
    for (size_t later = inWord + 1; later < changed.quotes.size(); ++later) {
      changed.quotes[later].begin = changed.quotes[later].begin + name.size() - span.Size();
      changed.quotes[later].end = changed.quotes[later].end + name.size() - span.Size();
    }
    changed.shape = ShapeOf(changed.text, changed.quotes, measure_);
    return changed;
  }

  void LayOut(const Word& word, LineFiller& filler) const {
    if (word.lineEnd) {
      filler.EndLine();
    } else {
      filler.AddWord(word.text, word.shape);
    }
  }

  /// Lays the words out again from `first`, whose start stays, until one starts where it did before.
  void LayOutFrom(size_t first) {
    LineFiller filler(measure_, nullptr, starts_[first]);
    for (size_t word = first; word < words_.size(); ++word) {
      if (word > first && filler.Place().extent == starts_[word].extent) {
        const size_t oldLine = starts_[word].line, newLine = filler.Place().line;
        for (size_t later = word; later < words_.size(); ++later)
          starts_[later].line = starts_[later].line + newLine - oldLine;
        lines_ = lines_ + newLine - oldLine;
        return;
      }
      starts_[word] = filler.Place();
      LayOut(words_[word], filler);
    }
    lines_ = filler.Place().line + 1;
  }

  const Message& message_;
  const Measure& measure_;
  std::vector<Word> words_;
  std::vector<QuotePlace> placeOf_;
  /// Where each word starts.
  std::vector<LinePlace> starts_;
  size_t lines_ = 1;
};

/// The shorter forms of a quoted name that a fit tries, from the least shortened to the most, in three runs:
/// without middle folders, its first folders, one fewer each time, "…", its last folder and its own name;
/// then its first folders, "…" and its own name; then its first and last characters, one fewer each time,
/// around "…". The first folder of an absolute path is the one after its root, and it always stays. While a
/// line can hold its own name, which follows its last separator, that stays whole too, and the character
/// run ends where it keeps that own name twice over; so its last form can be longer than the last folder
/// form, and the shortest form is the shorter of the two.
///
/// Each form of a run is the one before it less a folder or a character, and so mostly needs as many lines
/// or fewer; but a piece that no line held, and that went on from the line before, can fit a line once
/// shorter and start one of its own, so that a form needs more lines than the one before it. The form is
/// found by bisection over a run: it fits, and the one before it does not, though an earlier one may. Each
/// form is made afresh, in time linear in the name, and only the one being tried is kept.
class ShortForms {
 public:
  ShortForms(std::string_view name, const Measure& measure) : name_(name), measure_(measure) {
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

  /// What a name takes when no run's last form lets the message fit, for the names after it: its shortest
  /// form, or its last, which keeps its own name twice over. Neither does better in every message: a shorter
  /// form can need more lines, and so leave the others less room.
  enum class Fallback { Shortest, Last };

  /// The form, found by bisection over the first run whose last form lets the message fit, that lets it fit
  /// while the form before it does not; when no run's last form lets it fit, the fallback's form.
  /// `fitsWith(form)` tells whether the message fits with the form in the name's place.
  template <class Fits>
  std::string FormThatFits(Fallback fallback, Fits fitsWith) const {
    const auto fits = [&](size_t form) { return fitsWith(Form(form)); };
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
    return fallback == Fallback::Shortest ? Shortest() : Last();
  }

 private:
  static constexpr size_t kLastFolderAndOwnName = 2, kOwnName = 1;

  /// Of the last folder form and the last form, which keeps the own name twice over, the one of fewer
  /// characters, and of those the narrower.
  std::string Shortest() const {
    const size_t folderForms = runs_[0] + runs_[1];
    std::string last = Last();
    if (folderForms == 0 || runs_[2] == 0) return last;
    std::string lastFolderForm = Form(folderForms - 1);
    const auto size = [&](std::string_view form) {
      const Extent extent = measure_.Of(form);
      return std::pair(extent.characters, extent.width);
    };
    return size(lastFolderForm) <= size(last) ? lastFolderForm : last;
  }

  /// The last form of the last run, or the name itself when it has no shorter form.
  std::string Last() const {
    const size_t forms = runs_[0] + runs_[1] + runs_[2];
    return forms > 0 ? Form(forms - 1) : std::string(name_);
  }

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
  const Measure& measure_;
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

/// The message with its names shortened, the longest first, until it fits, each name for which no run's last
/// form lets it fit left in the fallback form for the next; null when it does not fit even so.
std::optional<Message> ShortenedToFit(const Message& message, const Measure& measure,
                                      ShortForms::Fallback fallback) {
  WordLayout layout(message, measure);
  for (const size_t quote : LongestQuotesFirst(message)) {
    const std::string name(layout.Name(quote));
    const ShortForms forms(name, measure);
    layout.SetName(quote, forms.FormThatFits(fallback, [&](std::string_view form) {
      return layout.LinesWith(quote, form, measure.Lines()) <= measure.Lines();
    }));
    if (layout.Lines() <= measure.Lines()) return layout.ToMessage();
  }
  return std::nullopt;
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
  for (const ShortForms::Fallback fallback : {ShortForms::Fallback::Shortest, ShortForms::Fallback::Last}) {
    if (const std::optional<Message> fitted = ShortenedToFit(message, measure, fallback))
      return Break(*fitted, measure);
  }
  // A name shortened loses what it names, which is worth it only when the whole message then shows.
  return CutToLines(lines, measure);
}

}  // namespace Host
