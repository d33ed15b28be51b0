#pragma once

namespace Tresk {
class InputState;
}

// TODO: the page, its focus and cancel items, and moving the pointer.
struct MenuPointerBinding {
  /// Forgets the page and its items, and moves the pointer to (0, 0).
  void Reset() {}

  /// The record whose pointer is moved.
  Tresk::InputState* inputRecord = nullptr;
  Tresk::InputState* padRecord = nullptr;
};
