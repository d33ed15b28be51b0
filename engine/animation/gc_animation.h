#pragma once

#include "engine/animation/animation_controller.h"
#include "engine/scene/components/game_component.h"

namespace Tresk {

/// What the two animation components share.
class GCAnimation : public GameComponent {
 public:
  using GameComponent::GameComponent;

  PoolPtr<AnimationController> controller;  ///< Null without an animation system or anything to animate.
  bool rootMotion = true;                   ///< The controller extracts root motion.
  bool applyRootMotion = true;              ///< With `rootMotion`: the update moves the owner's node by it.

 protected:
  /// Destroys a controller that was made from another system. True when a new one is needed.
  bool PrepareForSystem(AnimationSystemHandle system);
  void CreateController(const SkeletonResource* skeleton, AnimationSystemHandle system,
                        SubLevelHandle subLevel);

  /// The node that root motion moves; null while it is to move none.
  SceneNode* MovedNode() const;

  /// The device's frame counter, which advances between the scene update and the engine frame.
  static int32_t DeviceFrame();
};

}  // namespace Tresk
