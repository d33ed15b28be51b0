#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/containers/intrusive_tree.h"
#include "game/base/game_pool.h"
#include "game/framework/debug/debug_text.h"

enum class DebugAction { None, LaunchLevel, ShowTitle, SelectLevel, OpenViewer };

struct CDebugMenuItem : Tresk::IntrusiveTree<CDebugMenuItem> {
  int Depth() const { return Parent() ? Parent()->Depth() + 1 : 0; }

  std::string_view text;
  DebugAction action = DebugAction::None;
  /// The index of the level or of the region.
  int value = 0;
  bool open = false;
};

/// The developers' way to every level, the menus and the viewer: the flow's DebugMenu state. Up and down
/// move, right and left open and close, and Enter acts.
class CDebugMenu {
 public:
  CDebugMenu();

  void Enter();
  void Update();
  void Exit();

 private:
  CDebugMenuItem& AddItem(CDebugMenuItem* parent, std::string_view text,
                          DebugAction action = DebugAction::None, int value = 0);
  void BuildTree();
  void CollectVisible(CDebugMenuItem& item);
  /// False when no key has been pressed.
  bool HandleKeys();
  void MoveCursor(int lines);
  void CloseAtCursor();
  void Refresh();

  GamePool pool_;
  /// The first is the root, which is always open.
  Tresk::Array<Tresk::PoolPtr<CDebugMenuItem>> items_;
  Tresk::Array<CDebugMenuItem*> visible_;
  CDebugMenuItem* cursor_ = nullptr;
  DebugText text_;
};
