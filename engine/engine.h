#pragma once

#include "engine/core/engine_params.h"

namespace Tresk {

/// Starts every module, on the thread that is to be the main one; `params` is copied. When a module fails,
/// those that had started are stopped again and the result is false; a "Fatal Error" has then said why. The
/// engine may be started anew after it has stopped.
bool EngineInit(const EngineParams& params);

/// Stops whatever is up. Every object and name that lives in the engine's pools must have been released.
void EngineShutdown();

}  // namespace Tresk
