#pragma once

#include <optional>
#include <string_view>

namespace Tresk {

/// Followed by a digit from 1 to kTextParameterCount, it stands for that parameter of a text node.
inline constexpr char16_t kParameterMarker = u'\u00B6';
inline constexpr size_t kTextParameterCount = 4;

/// The index of the parameter that `text` names at its very start, if it does.
std::optional<size_t> LeadingParameter(std::u16string_view text);

/// The smallest piece of a text that line wrapping moves as a whole.
struct TextToken {
  enum class Kind { Word, Space, LineBreak, Marker };

  Kind kind = Kind::Word;
  size_t begin = 0;  ///< Offsets of its units in the text.
  size_t end = 0;
  std::u16string_view glyphs;  ///< What is drawn: nothing for line breaks and markers.
};

/// Cuts a text into tokens, skipping empty slots. Parameters have been substituted by now, so a marker that
/// is still there stays invisible, together with its parameter digit.
class TextTokenReader {
 public:
  explicit TextTokenReader(std::u16string_view text) : text_(text) {}

  std::optional<TextToken> Next();

 private:
  TextToken Take(TextToken::Kind kind, size_t length);

  std::u16string_view text_;
  size_t position_ = 0;
};

}  // namespace Tresk
