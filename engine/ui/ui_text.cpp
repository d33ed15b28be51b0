/*
 * Turns a text row into glyph quads in two stages. Prepare fills in parameters, reorders
 * right-to-left text, wraps it and aligns the lines, in that order, since each step works on the
 * result of the one before. Render then walks the kept lines, once for the shadow and once for the
 * text. Both stages read the text through ShownText, because the lines hold only positions in it.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>

#include "engine/ui/right_to_left.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"

namespace Tresk {
namespace {

// The square of an edge 0.001 long. Boxes thinner than that are skipped, which also keeps a zero
// edge from being normalized.
constexpr float kShortestEdgeSquared = 0.000001f;

void AppendUnits(Array<char16_t>& target, std::u16string_view text) {
  for (const char16_t unit : text) {
    if (unit != TextString::kEmptySlot) target.PushBack(unit);
  }
}

bool IsOffScreen(const UICorners& box) {
  return box.topLeft.x > 1 || box.topLeft.y > 1 || box.bottomRight.x < 0 || box.bottomRight.y < 0;
}

/// Emits the glyphs of one text in one colour, along the axes of its box.
struct GlyphPainter {
  void DrawLine(std::u16string_view units, Vector2 pen) const {
    TextTokenReader reader(units);
    while (const std::optional<TextToken> token = reader.Next()) {
      for (const char16_t unit : token->glyphs) {
        const FontGlyph* glyph = metrics.GlyphOf(unit);
        if (glyph) DrawGlyph(*glyph, unit, pen);
        // The pen moves on for a unit without a glyph too.
        pen += Step(metrics.Advance(glyph), unit);
      }
    }
  }

  Vector2 Step(float advance, char16_t unit) const {
    const float spaced = advance + metrics.letterSpacing;
    // Arabic letters join, so letter spacing is left out of their x step; it would pull the joined
    // shapes apart.
    const Vector2 step = xAxis * Vector2{IsArabic(unit) ? advance : spaced, spaced};
    return text.IsRightToLeft() ? -step : step;
  }

  UICorners Place(const FontGlyph& glyph, const Vector2& pen) const {
    // Leftwards, the pen stands at the glyph's right side: with a width of 10 and a right space of
    // 1 the quad spans -11 to -1 pixels from it.
    const int leftEdge = text.IsRightToLeft() ? -glyph.rightSpace - glyph.width : glyph.leftSpace;
    // The pen runs along the baseline, so the quad starts one ascent above it.
    const Vector2 topLeft =
        pen - yAxis * metrics.ascent + xAxis * (static_cast<float>(leftEdge) * metrics.pixel);
    const Vector2 across = xAxis * (static_cast<float>(glyph.width) * metrics.pixel);
    const Vector2 down = yAxis * metrics.lineHeight;
    return {topLeft, topLeft + across, topLeft + down, topLeft + across + down};
  }

  Color Tint(char16_t unit, const Color& gradientEnd) const {
    if (text.plainChars.Contains(unit)) return {1, 1, 1, color.a};
    // Both ends are set for each glyph, so the gradient runs its full course within every line,
    // not once down the whole text.
    return text.gradient ? color * gradientEnd : color;
  }

  void DrawGlyph(const FontGlyph& glyph, char16_t unit, const Vector2& pen) const {
    UIGlobals::manager->EmitQuad(layer, {.corners = Place(glyph, pen),
                                         .uv = {glyph.ua, glyph.va, glyph.ub, glyph.vb},
                                         .topColor = Tint(unit, text.topColor),
                                         .bottomColor = Tint(unit, text.bottomColor),
                                         .texture = text.font->texture,
                                         .blendMode = text.blendMode,
                                         .depth = text.depth});
  }

  const UIText& text;
  TextMetrics metrics;
  int layer = 0;
  Color color;
  Vector2 xAxis;
  Vector2 yAxis;
};

}  // namespace

void UIText::SetFont(std::string_view name) { font.Set(UIGlobals::manager->FindFont(name)); }

void UIText::SetEntry(const TextEntry* row) {
  entry = row;
  // Without this, Prepare would skip the new row under `layoutOnce`.
  laidOut = false;
}

std::u16string_view UIText::ShownText() const {
  if (isRewritten_) return {rewritten_.Data(), rewritten_.Size()};
  return entry ? entry->Shown().View() : std::u16string_view();
}

void UIText::Prepare() {
  if (!font || !entry || (layoutOnce && laidOut)) return;
  Substitute();
  // Reversed as one run and then wrapped, an untranslated text would read from its last line upwards.
  rightToLeft_ = TextRightToLeft && HasRightToLeftUnits(ShownText());
  if (rightToLeft_) Reorder();
  Layout();
  Align();
  laidOut = true;
}

void UIText::Substitute() {
  // Cleared on each layout, as the row or its parameters may show something else by now.
  rewritten_.Clear();
  isRewritten_ = false;
  std::u16string_view rest = entry->Shown().View();
  if (rest.find(kParameterMarker) == std::u16string_view::npos) return;

  while (!rest.empty()) {
    if (const std::optional<size_t> index = LeadingParameter(rest)) {
      // A null parameter leaves a gap of nothing. Inserted text is not searched again, so a marker
      // inside it stays as it is.
      if (parameters[*index]) AppendUnits(rewritten_, parameters[*index]->Shown().View());
      isRewritten_ = true;
      rest.remove_prefix(2);
    } else {
      // Also taken for a marker that leads no parameter. If none is found at all, isRewritten_
      // stays false and this copy goes unused.
      AppendUnits(rewritten_, rest.substr(0, 1));
      rest.remove_prefix(1);
    }
  }
  // Cut before Reorder, while the units are still in reading order, so that it is the end of the
  // text that is lost.
  rewritten_.Truncate(kMaxSubstitutedLength);
}

void UIText::Reorder() {
  if (!isRewritten_) {
    // Substitute may have left an unused copy here.
    rewritten_.Clear();
    AppendUnits(rewritten_, entry->Shown().View());
    isRewritten_ = true;
  }
  ReorderRightToLeft(rewritten_);
}

void UIText::Layout() {
  const TextExtent extent = WrapText(ShownText(), Metrics(), size.x, size.y, lines);
  textWidth = extent.width;
  textHeight = extent.height;
  overflow = extent.overflow;
}

void UIText::Align() {
  // Negative when the text is too high: centred, it then sticks out equally above and below.
  const float spare = size.y - textHeight;
  const float top = alignV == UIAlignV::Top ? 0 : alignV == UIAlignV::Bottom ? spare : spare / 2;
  for (TextLine& line : lines) {
    line.x = LineStart(line);
    // Added to what WrapText gave, so this may run only once for each Layout.
    line.y += line.baseline + top;
  }
}

/// Right to left, a line is drawn leftwards from its start.
float UIText::LineStart(const TextLine& line) const {
  // With a width of 10 and a line of 6, centred text starts at 2, or at 8 when drawn leftwards.
  // Leftward text aligned left starts at textWidth, so the lines share their right edge and the
  // widest one reaches 0.
  const float spare = size.x - line.width;
  switch (alignH) {
    case UIAlignH::Right: return rightToLeft_ ? size.x : spare;
    case UIAlignH::Centre: return rightToLeft_ ? size.x - spare / 2 : spare / 2;
    default: return rightToLeft_ ? textWidth : 0;
  }
}

TextMetrics UIText::Metrics() const {
  const UIManager& manager = *UIGlobals::manager;
  // Needs a font; Prepare and Render check for one first.
  const FontResource& resource = *font->resource;
  const float pixel = manager.inverseWidth * manager.textPixelScale * textScale;
  const float lineHeight = static_cast<float>(resource.lineHeight) * pixel;
  return {resource, pixel, lineHeight, lineHeight * font->fontScale, letterSpacing * textScale, lineSpacing};
}

void UIText::Render(int layer) {
  if (!font || !entry) return;
  // Drawn first, so that the text lies over it.
  if (shadow) {
    const Vector2 corner = Vector2{rect.left, rect.top} + shadowOffset;
    const Vector2 opposite = corner + Vector2{rect.right - rect.left, rect.bottom - rect.top} * shadowScale;
    DrawLines(layer, {corner.x, corner.y, opposite.x, opposite.y}, shadowScale,
              {0, 0, 0, shadowAlpha * worldColor.a});
  }
  DrawLines(layer, rect, {1, 1}, worldColor);
}

void UIText::DrawLines(int layer, const UIRect& area, const Vector2& stretch, const Color& tint) const {
  const UICorners box = CornersOf(area);
  const Vector2 topEdge = box.topRight - box.topLeft;
  const Vector2 leftEdge = box.bottomLeft - box.topLeft;
  if (IsOffScreen(box) || std::min(LengthSquared(topEdge), LengthSquared(leftEdge)) < kShortestEdgeSquared)
    return;

  // The box's edge gives only the direction, the scales give the length. Layout distances are
  // unscaled, so at a world scale of 2 a line.x of 0.1 becomes 0.2.
  const Vector2 xAxis = Normalized(topEdge) * (AbsF(worldScale.x) * stretch.x);
  const Vector2 yAxis = Normalized(leftEdge) * (AbsF(worldScale.y) * stretch.y);
  const GlyphPainter painter{*this, Metrics(), layer, tint, xAxis, yAxis};
  const std::u16string_view text = ShownText();
  for (const TextLine& line : lines) {
    // A kept layout may be that of a longer text.
    if (line.begin > text.size()) break;
    // substr shortens a range that runs past the end of the text.
    painter.DrawLine(text.substr(line.begin, line.end - line.begin),
                     box.topLeft + xAxis * line.x + yAxis * line.y);
  }
}

}  // namespace Tresk
