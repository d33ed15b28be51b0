#pragma once

#include "game/framework/app/manager_base.h"

// TODO: the viewer, and the cell-shading light's tunables.
class CViewer : public CManagerBase {
 public:
  CViewer() : CManagerBase(UpdatePriority::Logic) {}

  void LoadTunables() {}
  void Start() {}
  void Stop() {}
};
