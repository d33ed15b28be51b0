#pragma once

#include "game/framework/play/input_context.h"

// TODO: the indicator, and reporting its target to the input manager.
inline PadTarget ReadPadTarget() { return {}; }
