#pragma once

#include <cstdint>

#include "engine/animation/animation_layer.h"

namespace Tresk {

/// Plays layers of clips on a skeleton or on the nodes of a sub-level instance.
class AnimationController {
 public:
  /// Several layers can be blended only on the skeleton or sub-level given here; on any other, later layers
  /// write straight into the pose. A null `parentClock` is the main clock. Of the system's layers only the
  /// first is built.
  AnimationController(const SkeletonResource* skeleton, AnimationSystemHandle animationSystem,
                      SubLevelHandle subLevel, Clock* parentClock);
  AnimationController(const AnimationController&) = delete;
  AnimationController& operator=(const AnimationController&) = delete;
  ~AnimationController();

  /// The system's clip of that index; null when there is none.
  ClipHandle Clip(size_t index) const {
    return index < system->clips.size() ? system->clips[index] : nullptr;
  }

  /// Appends an empty layer, named by AnimationLayerNameBuffer. Never null.
  AnimationLayer* AddLayer();
  AnimationLayer* AddLayerAutoName();
  void ClearLayers();

  /// Poses `skeleton` and sets the animated properties of `targets`; either may be null. The entries follow
  /// their clocks only when `frame` differs from that of the last evaluation.
  void Evaluate(Skeleton* skeleton, bool rootMotion, int32_t frame, const PropertyTargets* targets);
  void EvaluateSubLevel(SubLevelInstance& instance, bool rootMotion, int32_t frame);

  const AnimationSystemHandle system;  ///< Never null.
  const InternedString name;
  const PoolPtr<Clock> clock;
  int32_t lastFrame = -1;
  Array<PoolPtr<AnimationLayer>> layers;  ///< Changed only by the operations above.

 private:
  PoolPtr<Skeleton> scratchSkeleton_;
  PoolPtr<SubLevelInstance> scratchSubLevel_;
};

}  // namespace Tresk
