/*
 * Combines the poses of several animation layers in one skeleton or sub-level instance. An
 * evaluation opens the pose, runs the contributing layers in order and closes the pose. The first
 * of them writes straight into the target; a later one fills the scratch pose, if there is one,
 * and blends that onto the target. Both kinds of evaluation share `lastFrame`, so a second one
 * with the same frame number poses without moving the entries on.
 */
#include "engine/animation/animation_controller.h"

#include "engine/animation/animation_globals.h"
#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/text_format.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {

AnimationController::AnimationController(const SkeletonResource* skeleton,
                                         AnimationSystemHandle animationSystem, SubLevelHandle subLevel,
                                         Clock* parentClock)
    : system(animationSystem),
      name(system->name),
      clock(Clock::CreateChild(parentClock)),
      layers(Pools::animation) {
  // A skeleton takes precedence, so at most one of the two scratch poses exists.
  if (skeleton) {
    scratchSkeleton_ = MakePooled<Skeleton>(Pools::animation, skeleton);
  } else if (subLevel) {
    scratchSubLevel_ = MakePooled<SubLevelInstance>(Pools::animation, nullptr, subLevel, nullptr);
  }
  if (!system->layers.empty()) {
    layers.PushBack(MakePooled<AnimationLayer>(Pools::animation, *this, system->layers.front()));
  }
}

AnimationController::~AnimationController() = default;

AnimationLayer* AnimationController::AddLayer() {
  return layers.EmplaceBack(MakePooled<AnimationLayer>(Pools::animation, *this)).get();
}

AnimationLayer* AnimationController::AddLayerAutoName() {
  // The new layer reads its name from this buffer, so the text must be written first.
  FormatString(AnimationLayerNameBuffer, "ani_layer_%d", AnimationLayerNameCounter++);
  return AddLayer();
}

void AnimationController::ClearLayers() { layers.Clear(); }

void AnimationController::Evaluate(Skeleton* skeleton, bool rootMotion, int32_t frame,
                                   const PropertyTargets* targets) {
  if (skeleton) skeleton->BeginPose();
  bool first = true;
  for (const PoolPtr<AnimationLayer>& layer : layers) {
    if (!layer->Contributes()) continue;
    Skeleton* scratch = skeleton && !first ? scratchSkeleton_.get() : nullptr;
    if (scratch) scratch->BeginPose();
    layer->Evaluate(skeleton, scratch, rootMotion, frame, targets);
    // No blend onto the target has applied this layer's weight, so the pose is scaled here.
    if (first && skeleton && layer->weight != 1) layer->ScalePose(*skeleton);
    first = false;
  }
  if (skeleton) skeleton->EndPose();
  // Set only after the layers have run, since they compare it with `frame` to decide whether to
  // update times.
  lastFrame = frame;
}

void AnimationController::EvaluateSubLevel(SubLevelInstance& instance, bool rootMotion, int32_t frame) {
  instance.BeginPose();
  bool first = true;
  for (const PoolPtr<AnimationLayer>& layer : layers) {
    if (!layer->Contributes()) continue;
    SubLevelInstance* scratch = first ? nullptr : scratchSubLevel_.get();
    if (scratch) scratch->BeginPose();
    layer->EvaluateSubLevel(instance, scratch, rootMotion, frame);
    first = false;
  }
  instance.EndPose();
  lastFrame = frame;
}

}  // namespace Tresk
