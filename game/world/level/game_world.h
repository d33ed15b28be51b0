#pragma once

#include "game/framework/data/tunables.h"
#include "game/world/level/level_lighting.h"

// TODO: the level and everything that exists while it is played.
class CGameWorld {
 public:
  void Init() {}
  /// The world is destroyed a little later, once the managers have shut down; the scenes outlive it.
  void Shutdown() {}
  void LoadTuning(TuningPass) {}
  /// Has the ground rebuild the dirty parts of its mesh.
  void RebuildGroundMesh() {}

  CLevelLighting lighting;
};
