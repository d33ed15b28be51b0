/*
 * Builds a picture item on a sprite node and changes its frame by name.
 */
#include "game/interface/menu/item_nine_grid.h"

#include "game/interface/gui/page_layer.h"
#include "game/interface/menu/page.h"

namespace Menu {

CItemNineGrid::CItemNineGrid(CPage& page)
    : CItem(page, ItemKind::NineGrid, Tresk::MakeUINode<Tresk::UISprite>(page.Heap())) {}

void CItemNineGrid::SetSpriteByName(std::string_view frameName) {
  SetSpriteFrameByName(frameName, Sprite());
  // Hands the item's own size to the node again after the frame changes.
  ApplySize();
}

}  // namespace Menu
