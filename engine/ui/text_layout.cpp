/*
 * Wraps a text in one pass. Tokens from the reader go to an open line, which is closed when the
 * next token does not fit; closing it fixes its width and top and adds it to the text's extent.
 * Finish() must come last, as it closes the line still open.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <optional>

#include "engine/ui/text_tokens.h"

namespace Tresk {
namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';

class LineWrapper {
 public:
  LineWrapper(const TextMetrics& metrics, float boxWidth, float boxHeight, Array<TextLine>& lines)
      : metrics_(metrics), boxWidth_(boxWidth), boxHeight_(boxHeight), lines_(lines) {}

  void Place(const TextToken& token) {
    const float width = metrics_.Width(token.glyphs);
    // The test comes before the token is added. In a box of 100, an open line at 54 takes a word
    // of 46 but not one of 47.
    if (token.kind == Kind::LineBreak || open_.advance + width > boxWidth_) BreakLine();
    lastMarker_.reset();
    // The line is saved before the marker joins it, so that a break at the next token can undo
    // that.
    if (token.kind == Kind::Marker) lastMarker_ = Marker{token, open_};
    Add(token, width);
  }

  TextExtent Finish() {
    CloseLine();
    return extent_;
  }

 private:
  using Kind = TextToken::Kind;

  struct OpenLine {
    TextLine line;
    float advance = 0;  ///< With the spaces at both ends, which take room until the line is closed.
    float leadingSpace = 0;
    float trailingSpace = 0;
    bool hasWord = false;
  };
  struct Marker {
    TextToken token;
    OpenLine lineBefore;
  };

  void Add(const TextToken& token, float width) {
    const float advance = width + metrics_.letterSpacing;
    open_.advance += advance;
    if (token.kind != Kind::LineBreak) {
      open_.line.height = metrics_.lineHeight;
      open_.line.baseline = metrics_.ascent;
    }
    if (token.kind == Kind::Space) (open_.hasWord ? open_.trailingSpace : open_.leadingSpace) += advance;
    if (token.kind != Kind::Word) return;

    if (!open_.hasWord) open_.line.begin = token.begin;
    open_.line.end = token.end;
    open_.hasWord = true;
    // A further word turns the spaces before it into inner ones, which count towards the line's
    // width.
    open_.trailingSpace = 0;
  }

  /// A marker just before the break goes to the next line.
  void BreakLine() {
    if (lastMarker_) open_ = lastMarker_->lineBefore;
    CloseLine();
    if (lastMarker_) Add(lastMarker_->token, 0);
  }

  void CloseLine() {
    if (extent_.height != 0) extent_.height += metrics_.lineSpacing;
    TextLine& line = lines_.EmplaceBack(open_.line);
    line.y = extent_.height;
    line.width = open_.advance - open_.leadingSpace - open_.trailingSpace;
    extent_.height += line.height;
    extent_.width = std::max(extent_.width, line.width);
    // A line without height, such as the one that a final line break leaves, cannot cause an
    // overflow by its spacing alone.
    if (line.height > 0 && extent_.height > boxHeight_) extent_.overflow = true;
    open_ = {};
  }

  const TextMetrics& metrics_;
  float boxWidth_ = 0;
  float boxHeight_ = 0;
  Array<TextLine>& lines_;
  TextExtent extent_;
  OpenLine open_;
  std::optional<Marker> lastMarker_;
};

}  // namespace

const FontGlyph* TextMetrics::GlyphOf(char16_t unit) const {
  if (unit < u' ' || unit == kNoBreakSpace || unit > font.highestCode) unit = u' ';
  // The first test guards the table read in the second. The substituted space may itself be
  // missing from the font, so it is tested too.
  if (unit >= font.glyphIndices.size() || font.glyphIndices[unit] >= font.glyphs.size()) return nullptr;
  return &font.Glyph(unit);
}

float TextMetrics::Advance(const FontGlyph* glyph) const {
  return glyph ? static_cast<float>(glyph->leftSpace + glyph->width + glyph->rightSpace) * pixel : 0;
}

float TextMetrics::Width(std::u16string_view glyphs) const {
  // An empty text must leave here, since size() - 1 would wrap round to a huge count.
  if (glyphs.empty()) return 0;
  float width = letterSpacing * static_cast<float>(glyphs.size() - 1);
  for (const char16_t unit : glyphs) width += Advance(GlyphOf(unit));
  return width;
}

TextExtent WrapText(std::u16string_view text, const TextMetrics& metrics, float boxWidth, float boxHeight,
                    Array<TextLine>& lines) {
  lines.Clear();
  LineWrapper wrapper(metrics, boxWidth, boxHeight, lines);
  TextTokenReader reader(text);
  while (const std::optional<TextToken> token = reader.Next()) wrapper.Place(*token);
  return wrapper.Finish();
}

}  // namespace Tresk
