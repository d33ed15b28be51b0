#pragma once

#include <cstdint>

namespace Tresk {
class SceneNode;
struct Transform;
}  // namespace Tresk

/// Reports each time that a node, such as a foot, comes down to `lower` after it has been up at `upper`.
struct HeightTrigger {
  using Callback = void (*)(uint32_t userValue, const Tresk::Transform& trackedWorld);

  /// While it is not enabled, or lacks a node, it forgets that it was armed.
  void Update(bool enabled);

  /// The node whose height counts as 0.
  Tresk::SceneNode* reference = nullptr;
  Tresk::SceneNode* tracked = nullptr;
  float lower = 0;
  float upper = 1;
  Callback callback = nullptr;
  uint32_t userValue = 0;
  bool armed = false;
};
