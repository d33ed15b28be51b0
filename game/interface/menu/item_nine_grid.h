#pragma once

#include "engine/ui/ui_sprite.h"
#include "game/interface/menu/item.h"

namespace Menu {

/// A picture: one frame of a sprite set, stretched over the item.
class CItemNineGrid : public CItem {
 public:
  explicit CItemNineGrid(CPage& page);

  Tresk::UISprite& Sprite() const { return static_cast<Tresk::UISprite&>(Node()); }

  /// Both keep the item's size.
  void SetSpriteByName(std::string_view frameName);
  void CopySprite(const CItemNineGrid& other) { Sprite().CopySprite(other.Sprite()); }
};

}  // namespace Menu
