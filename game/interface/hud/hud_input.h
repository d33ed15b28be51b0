#pragma once

#include "engine/core/math/vector.h"
#include "game/framework/play/input_context.h"

// TODO: report the state of the HUD page's widgets to the input manager.
inline HudInput ReadHudInput(const Tresk::Vector2& /*pointer*/) { return {}; }
