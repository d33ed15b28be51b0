#pragma once

#include "game/framework/data/tunables.h"

// TODO: the heroes' tunables.
inline void LoadPlayerTuning(TuningPass) {}
