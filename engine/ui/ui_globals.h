#pragma once

namespace Tresk {

class UIManager;
class UINode;

/// The singletons of the UI module. Its memory is Pools::ui; main thread only.
struct UIGlobals {
  static bool Init();
  static void Shutdown();

  /// Null while the module is down.
  static inline UIManager* manager = nullptr;
  /// While a node holds the pointer capture, no other gets events. Storing null releases it.
  static inline UINode* capturedNode = nullptr;
};

}  // namespace Tresk
