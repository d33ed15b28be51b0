#pragma once

#include "game/framework/data/tunables.h"

// TODO: the mechanisms.
class CMechanism {
 public:
  static void LoadTuning(TuningPass) {}
};
