#pragma once

#include "engine/core/containers/array.h"
#include "game/interface/gui/layout_format.h"
#include "game/interface/menu/page.h"

namespace Tresk {
struct UISpriteSetEntry;
}

/// A loaded layout, with the pages and the sprite sets that it brought.
struct LayoutFile {
  LayoutFile(Tresk::ContainerAllocator& pool, uint32_t hash, std::string file, bool packaged,
             LayoutDescription contents)
      : pathHash(hash),
        path(std::move(file)),
        hasPackage(packaged),
        description(std::move(contents)),
        pages(pool),
        spriteSets(pool) {}

  /// Of the package's path.
  uint32_t pathHash = 0;
  /// Of the ".icd" file, for messages.
  std::string path;
  /// Whether its sprite sets were sought in a package.
  bool hasPackage = false;
  LayoutDescription description;
  Tresk::Array<Tresk::PoolPtr<Menu::CPage>> pages;
  /// Only those that the package has.
  Tresk::Array<Tresk::UISpriteSetEntry*> spriteSets;
};
