#pragma once

#include <cstddef>

#include "engine/core/math/vector.h"
#include "engine/platform/input/keys.h"
#include "host/input/scripted_input.h"

/// Works the devices of a headless engine in the engine's own terms. Everything shows at the next poll.
namespace Testing {

/// For the wheel, the focus, sticks, connections and the hook that runs at each poll.
Host::ScriptedInput& ScriptedDevices();

/// A key of the keyboard or a mouse button.
void SetKey(Tresk::KeyIndex key, bool down);
/// Down in the next poll and up in the one after.
void TapKey(Tresk::KeyIndex key);

/// 0 to 1 from the top left corner of the window, to the nearest pixel.
void MovePointer(const Tresk::Vector2& position);

/// A button or a trigger. Connects the pad if need be.
void SetPadKey(Tresk::KeyIndex key, bool down, size_t pad = 0);
void TapPadButton(Tresk::KeyIndex button, size_t pad = 0);
/// Holds a stick (0 moves, 1 looks) so that the game reads that deflection, y up. Connects the pad if need
/// be.
void SetPadStick(size_t stick, const Tresk::Vector2& deflection, size_t pad = 0);

}  // namespace Testing
