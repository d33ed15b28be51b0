#pragma once

#include "engine/core/math/vector.h"

// The pointer that drives the interface, read directly.

/// The pointer buttons of the engine's UI that are given a key.
inline constexpr size_t kPointerSlotCount = 2;

bool PointerHeld();
/// Whether its button went down, or up, in this frame.
bool PointerPressed();
bool PointerReleased();
/// In screen units.
Tresk::Vector2 PointerPosition();
