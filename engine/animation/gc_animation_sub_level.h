#pragma once

#include "engine/animation/gc_animation.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {

/// Builds a sub-level under its owner's node, poses its nodes, and moves the owner by the root motion.
class GCAnimationSubLevel : public GCAnimation {
 public:
  GCAnimationSubLevel(const ComponentDescription* description, GameObject& owningObject,
                      std::string_view name);

  /// Another sub-level, or none, also destroys the controller, which was bound to the old instance.
  void SetSubLevel(SubLevelHandle subLevel);
  /// Keeps the controller, with its layers, when it was made from this very system. Needs an instance.
  void SetAnimationSystem(AnimationSystemHandle system);

  /// For the scene update.
  void Update();

  PoolPtr<SubLevelInstance> instance;
};

}  // namespace Tresk
