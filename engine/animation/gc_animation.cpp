/*
 * Decides whether a component's controller can stay and builds a new one on the clock of the
 * owner's scene. PrepareForSystem comes first and CreateController only after it returned true,
 * when there is something to animate. MovedNode and DeviceFrame then serve the derived updates.
 */
#include "engine/animation/gc_animation.h"

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene.h"

namespace Tresk {

bool GCAnimation::PrepareForSystem(AnimationSystemHandle system) {
  if (controller && controller->system == system) return false;
  controller.reset();
  // A null system thus ends here with the old controller gone and none requested.
  return static_cast<bool>(system);
}

void GCAnimation::CreateController(const SkeletonResource* skeleton, AnimationSystemHandle system,
                                   SubLevelHandle subLevel) {
  controller = MakePooled<AnimationController>(Pools::animation, skeleton, system, subLevel,
                                               owner->scene->clock.get());
}

SceneNode* GCAnimation::MovedNode() const { return rootMotion && applyRootMotion ? owner->node : nullptr; }

int32_t GCAnimation::DeviceFrame() { return static_cast<int32_t>(GraphicGlobals::device->frameCounter); }

}  // namespace Tresk
