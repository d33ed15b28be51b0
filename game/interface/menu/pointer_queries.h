#pragma once

#include "engine/core/math/vector.h"

// The pointer that drives the interface, read directly.

bool PointerHeld();
/// Whether its button went down, or up, in this frame.
bool PointerPressed();
bool PointerReleased();
/// In screen units.
Tresk::Vector2 PointerPosition();
