#pragma once

#include "engine/ui/ui_text.h"
#include "game/interface/menu/item.h"

/// Red from the lowest byte, then green, blue and alpha.
Tresk::Color UnpackColor(uint32_t packed);

namespace Menu {

/// A text, wrapped and aligned inside the item.
class CItemText : public CItem {
 public:
  explicit CItemText(CPage& page);

  Tresk::UIText& Text() const { return static_cast<Tresk::UIText&>(Node()); }

  /// Shows a row that somebody else owns, or with null nothing. A bank's row follows a change of language.
  void SetTextEntry(const Tresk::TextEntry* row);
  /// Shows a copy of 8-bit text.
  void SetString(std::string_view text);
  /// Shows a COMMON row, or nothing when the bank lacks the key.
  void SetTextId(std::string_view key) override;
  void SetTextByHash(uint32_t hash, std::string_view key) override;

  void ApplyStyle(const LayoutTextStyle& style);
  /// Hands the fields below to the node, with the font that a layout knows by that name.
  void ApplyFont(std::string_view fontName);
  /// Changes the size and keeps the font.
  void SetTextSize(float value);

  Tresk::Color styleColor = Tresk::Color::White;
  Tresk::UIAlignH alignH = Tresk::UIAlignH::Left;
  Tresk::UIAlignV alignV = Tresk::UIAlignV::Top;
  float textSize = 0;  ///< In pixels of a screen that is 720 high.

 private:
  Tresk::PoolPtr<Tresk::TextEntry> ownedRow_;
};

}  // namespace Menu
