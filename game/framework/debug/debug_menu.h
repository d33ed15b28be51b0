#pragma once

// TODO: the menu's tree, its drawing and its keys. The flow sets its return state and releases the fade.
class CDebugMenu {
 public:
  void Enter() {}
  void Update() {}
  void Exit() {}
};
