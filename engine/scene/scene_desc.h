#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/scene_types.h"

namespace Tresk {

/// How a scene sizes its containers.
struct SceneDesc {
  /// The room that an array starts with and the step by which it grows, in elements.
  struct Room {
    uint32_t initial = 0;
    uint32_t step = 1;
  };

  void SetDefaults() { *this = {}; }

  Room nodes{1500, 1500};
  PerObjectKind<Room> objects{
      {{{800, 800}, {50, 50}, {100, 100}, {100, 100}, {200, 200}, {100, 100}, {100, 100}, {1, 1}}}};
  PerComponentType<Room> components{
      {{{150, 150}, {100, 100}, {50, 50}, {5, 5}, {50, 50}, {50, 50}, {150, 150}}}};
  Room pendingDeletes{100, 100};
  Room pathLinks{200, 200};
  uint32_t objectFactoryBuckets = 10;
  uint32_t componentFactoryBuckets = 10;
  uint32_t nodeNameBuckets = 500;
  uint32_t idBuckets = 500;
  uint32_t visibilityBuckets = 4;
  float visibilityCellSize = 2048;
};

}  // namespace Tresk
