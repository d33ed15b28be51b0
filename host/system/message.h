#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// A text for the user, an error's above all, that knows where each name or path that it quotes begins and
/// ends. Its lines are broken and its paths shortened around those quotes (`BreakIntoLines`), never around
/// quote characters, which a name may hold itself.
class Message {
 public:
  /// Where a quoted name lies in the text, in bytes, without the quote characters around it.
  struct Quote {
    size_t begin = 0;
    size_t end = 0;

    size_t Size() const { return end - begin; }
  };

  Message() = default;
  /// Plain text, which quotes nothing.
  explicit Message(std::string_view text) { Add(text); }

  /// Appends the text as it is; its line ends stay.
  Message& Add(std::string_view text);
  /// Appends the name or path in double quotes. Every byte that would not print on one line, a control
  /// character (a line end among them) or one that is not part of a UTF-8 character, shows as "?", as folder
  /// listings show it.
  Message& AddQuoted(std::string_view name);

  const std::string& Text() const { return text_; }
  /// In the order of the text.
  std::span<const Quote> Quotes() const { return quotes_; }
  std::string_view QuotedName(size_t quote) const;
  bool Empty() const { return text_.empty(); }

 private:
  std::string text_;
  std::vector<Quote> quotes_;
};

}  // namespace Host
