#pragma once

#include "engine/core/memory/pool_ptr.h"

class CGuiManager;
namespace Menu {
class CPage;
struct PageSetup;
}  // namespace Menu

using PageFactory = Tresk::PoolPtr<Menu::CPage> (*)(Tresk::ContainerAllocator& pool,
                                                    const Menu::PageSetup& setup);

/// The factory of a page class.
template <class Page>
Tresk::PoolPtr<Menu::CPage> MakePage(Tresk::ContainerAllocator& pool, const Menu::PageSetup& setup) {
  return Tresk::MakePooled<Page>(pool, setup);
}

/// Ties each of the game's pages to its class.
void RegisterGamePages(CGuiManager& gui);
