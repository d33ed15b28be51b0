/*
 * Shows text through a UI text node, either from a row owned elsewhere or from a private copy held
 * in `ownedRow_`. Style values are kept in the item's fields, and ApplyFont hands them to the
 * node.
 */
#include "game/interface/menu/item_text.h"

#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/page.h"
#include "game/interface/text/text_manager.h"

Tresk::Color UnpackColor(uint32_t packed) {
  Tresk::Color color = Tresk::UnpackArgb(packed);
  // UnpackArgb takes blue from the lowest byte, where this format keeps red: 0xFF0000FF unpacks as
  // blue and becomes opaque red.
  std::swap(color.r, color.b);
  return color;
}

namespace Menu {

CItemText::CItemText(CPage& page)
    : CItem(page, ItemKind::Text, Tresk::MakeUINode<Tresk::UIText>(page.Heap())) {}

void CItemText::SetTextEntry(const Tresk::TextEntry* row) {
  // Frees the private copy unless that very row is passed in again.
  if (row != ownedRow_.get()) ownedRow_.reset();
  Text().SetEntry(row);
}

void CItemText::SetString(std::string_view text) {
  ownedRow_ = Tresk::TextEntry::Create(Page().Heap(), text.size());
  ownedRow_->Shown().SetAscii(text);
  Text().SetEntry(ownedRow_.get());
}

void CItemText::SetTextId(std::string_view key) { SetTextEntry(Game::Text().Common(key)); }

void CItemText::SetTextByHash(uint32_t hash, std::string_view key) {
  if (hash == NameHash()) SetTextId(key);
}

void CItemText::ApplyStyle(const LayoutTextStyle& style) {
  using Tresk::UIAlignH;
  styleColor = UnpackColor(style.color);
  // Only the sign counts: negative is left, 0 centre, positive right. Vertically, anything not
  // negative is centred.
  alignH = style.alignH < 0 ? UIAlignH::Left : style.alignH > 0 ? UIAlignH::Right : UIAlignH::Centre;
  alignV = style.alignV < 0 ? Tresk::UIAlignV::Top : Tresk::UIAlignV::Centre;
  textSize = style.size;
  ApplyFont(style.font);
}

void CItemText::ApplyFont(std::string_view fontName) {
  ApplySize();
  color = styleColor;
  Tresk::UIText& text = Text();
  text.SetColor(color);
  text.alignH = alignH;
  text.alignV = alignV;
  text.SetFont(Game::Gui().ResolveFont(fontName));
  // Has to follow SetFont, since the scale is worked out from the node's current font.
  SetTextSize(textSize);
}

void CItemText::SetTextSize(float value) {
  textSize = value;
  Tresk::UIText& text = Text();
  const float fontSize = Game::Gui().GetFontSize(text.font ? text.font->name.Text() : "");
  // A text size of 36 in a font of size 24 gives 1.5 times the screen scale.
  text.textScale = textSize / fontSize * Page().Layer().ScreenScale();
  text.laidOut = false;
}

}  // namespace Menu
