/*
 * Scrolls layers of scenery sideways without end. Build records where each piece sits relative to
 * its layer, and Update places the pieces from those records; the layer items themselves stay put
 * as the fixed reference.
 */
#include "game/interface/pages/background_layouts.h"

#include "game/interface/menu/numbered_items.h"

void BackgroundLayouts::Build(Menu::CItem& scope, std::span<const float> speeds) {
  Clear();
  for (const float speed : speeds) {
    BackgroundLayout& layout = layouts_.EmplaceBack();
    layout.item = &scope.Require(Numbered("BG_LAYOUT_%d", static_cast<int>(layouts_.Size())));
    layout.speed = speed;
    for (Menu::CItem* piece : layout.item->Children()) {
      layout.pieces.PushBack({piece, piece->GetScreenPosition() - layout.item->GetScreenPosition()});
      layout.wrapWidth += piece->size.x;
    }
  }
}

void BackgroundLayouts::Update(float step) {
  for (BackgroundLayout& layout : layouts_) {
    if (layout.wrapWidth <= 0) continue;
    layout.offset = Tresk::FmodF(layout.offset + layout.speed * step, layout.wrapWidth);
    // The remainder is negative when a layer moves left.
    if (layout.offset < 0) layout.offset += layout.wrapWidth;

    const Tresk::Vector2 origin = layout.item->GetScreenPosition() + Tresk::Vector2{layout.offset - 1, 0};
    for (const BackgroundPiece& piece : layout.pieces) {
      Tresk::Vector2 corner = origin + piece.offset;
      // With pieces at 0, 1 and 2, a wrap width of 3 and an offset of 0.5, the corners are -0.5,
      // 0.5 and 1.5; the last becomes -1.5, ready to enter from the left.
      if (corner.x >= 1) corner.x -= layout.wrapWidth;
      piece.item->SetScreenPosition(corner);
    }
  }
}
