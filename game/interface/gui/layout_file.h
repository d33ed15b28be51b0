#pragma once

#include "engine/core/containers/array.h"
#include "game/interface/gui/layout_format.h"
#include "game/interface/menu/page.h"

namespace Tresk {
struct UISpriteSetEntry;
}

/// A loaded layout, with the pages and the sprite sets that it brought.
struct LayoutFile {
  LayoutFile(Tresk::ContainerAllocator& pool, uint32_t hash, LayoutDescription contents)
      : pathHash(hash), description(std::move(contents)), pages(pool), spriteSets(pool) {}

  uint32_t pathHash = 0;
  LayoutDescription description;
  Tresk::Array<Tresk::PoolPtr<Menu::CPage>> pages;
  /// Only those that the package has.
  Tresk::Array<Tresk::UISpriteSetEntry*> spriteSets;
};
