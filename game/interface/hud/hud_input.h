#pragma once

#include <optional>

#include "engine/core/math/vector.h"
#include "game/base/input_context.h"

// All that the rest of the game needs of the HUD. Each may be called while there is no HUD, or it is hidden.
// Points are in screen units.

HudInput ReadHudInput(const Tresk::Vector2& pointer);

/// Where the carried object's icon was let go, for the one frame that the drop lasts.
std::optional<Tresk::Vector2> HudDropPoint();

/// The centres of the keyring and of the collectible counter; nothing unless the HUD is shown.
std::optional<Tresk::Vector2> HudKeyringAnchor();
std::optional<Tresk::Vector2> HudCollectibleAnchor();

/// Shows for a second, in a bubble, what that hero has just been handed.
void PulseHudBubble(int hero);
