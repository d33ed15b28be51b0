#pragma once

#include <array>
#include <string_view>

#include "engine/ui/text_entry.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_tokens.h"
#include "engine/ui/ui_assets.h"
#include "engine/ui/ui_node.h"

namespace Tresk {

enum class UIAlignH : uint8_t { Left, Right, Centre };
enum class UIAlignV : uint8_t { Top, Bottom, Centre };

/// Shows a text row in a registered font, wrapped and aligned inside the node's size. Without either it draws
/// nothing.
class UIText : public UINode {
 public:
  /// A text with parameters is cut off after this many units.
  static constexpr size_t kMaxSubstitutedLength = 512;

  UIText() : UINode(UINodeType::Text) {}

  /// A name that is not registered leaves it without a font.
  void SetFont(std::string_view name);
  /// Shows another row, or none, and has it laid out even under `layoutOnce`.
  void SetEntry(const TextEntry* row);

  /// Lays the text out. Every update of the tree does so; call it to have the results sooner.
  void Prepare() override;
  /// The text as the last layout saw it: with its parameters, and in drawing order.
  std::u16string_view ShownText() const;
  /// Whether the last layout ran leftwards: under TextRightToLeft, and only with letters that are written so.
  bool IsRightToLeft() const { return rightToLeft_; }

  UIAssetReference<UIFontEntry> font;
  /// The rows are not owned.
  const TextEntry* entry = nullptr;
  std::array<const TextEntry*, kTextParameterCount> parameters{};

  UIAlignH alignH = UIAlignH::Left;
  UIAlignV alignV = UIAlignV::Top;
  float textScale = 1;
  float letterSpacing = 0;  ///< UI units, multiplied by `textScale`.
  float lineSpacing = 0;    ///< UI units, as they stand.

  bool shadow = false;
  Vector2 shadowOffset;
  Vector2 shadowScale{1, 1};
  float shadowAlpha = 0.5f;

  bool gradient = false;  ///< Tints the glyphs from `topColor` to `bottomColor`.
  Color topColor = Color::White;
  Color bottomColor = Color::White;
  Array<char16_t> plainChars{Pools::ui};  ///< Drawn untinted, such as pictures of buttons.

  bool layoutOnce = false;  ///< Keeps the layout until `laidOut` is cleared.
  bool laidOut = false;

  /// The results of the layout.
  float textWidth = 0;
  float textHeight = 0;
  bool overflow = false;  ///< The text is higher than the node. It is drawn whole all the same.
  Array<TextLine> lines{Pools::ui};

 private:
  void Substitute();
  void Reorder();
  void Layout();
  void Align();
  float LineStart(const TextLine& line) const;
  TextMetrics Metrics() const;

  void Render(int layer) override;
  void DrawLines(int layer, const UIRect& area, const Vector2& stretch, const Color& tint) const;

  /// Stands in for the entry's text when that had to be substituted or reordered.
  Array<char16_t> rewritten_{Pools::ui, 64};
  bool isRewritten_ = false;
  bool rightToLeft_ = false;
};

}  // namespace Tresk
