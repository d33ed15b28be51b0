/*
 * Answers pointer questions straight from the input state of the engine's UI manager, which must
 * exist along with its input. The three button queries differ only in the key set that they pass
 * to AnySlotIn.
 */
#include "game/interface/menu/pointer_queries.h"

#include "engine/platform/input/input_state.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"

namespace {

const Tresk::UIManager& UI() { return *Tresk::UIGlobals::manager; }

bool AnySlotIn(Tresk::KeySet Tresk::InputState::*keys) {
  const Tresk::InputState& input = *UI().input;
  for (size_t slot = 0; slot < kPointerSlotCount; ++slot) {
    const Tresk::KeyIndex key = input.MapKey(UI().buttonCodes[slot]);
    // A slot whose code maps to no key in range is skipped, because the key is used as an index
    // into the set.
    if (key < Tresk::kMaxKeys && (input.*keys)[key]) return true;
  }
  return false;
}

}  // namespace

bool PointerHeld() { return AnySlotIn(&Tresk::InputState::down); }

bool PointerPressed() { return AnySlotIn(&Tresk::InputState::pressed); }

bool PointerReleased() { return AnySlotIn(&Tresk::InputState::released); }

Tresk::Vector2 PointerPosition() { return UI().input->GetPointer(); }
