/*
 * Starts and stops the UI manager, whose global pointer is set before its Init because the root
 * nodes made there take their ids through it.
 */
#include "engine/ui/ui_globals.h"

#include "engine/ui/text_entry.h"
#include "engine/ui/ui_manager.h"

namespace Tresk {

bool UIGlobals::Init() {
  TextVariant = 0;
  TextRightToLeft = false;
  manager = MakePooled<UIManager>(Pools::ui).release();
  manager->Init();
  return true;
}

void UIGlobals::Shutdown() {
  if (manager) PoolDeleter<UIManager>{Pools::ui}(manager);
  // Cleared after the deletion, as dying nodes still reach the manager's pending events through
  // it.
  manager = nullptr;
  capturedNode = nullptr;
}

}  // namespace Tresk
