/*
 * Instantiates a sub-level under the owner's node and has a controller pose it. The sub-level has
 * to be set before the system, because changing it drops the controller and a system set without
 * an instance creates none. Update then adds the root motion to the node's local transform.
 */
#include "engine/animation/gc_animation_sub_level.h"

#include "engine/core/names/well_known_names.h"
#include "engine/scene/objects/game_object.h"

namespace Tresk {

GCAnimationSubLevel::GCAnimationSubLevel(const ComponentDescription* description, GameObject& owningObject,
                                         std::string_view name)
    : GCAnimation(description, owningObject, name) {
  if (!description) return;
  SetSubLevel(FindResource("sub_level_file"_name));
  SetAnimationSystem(FindResource("animation_system_file"_name));
}

void GCAnimationSubLevel::SetSubLevel(SubLevelHandle subLevel) {
  if (instance && instance->resource == subLevel) return;
  instance.reset();
  // The controller was created for the old resource, so it goes too; SetAnimationSystem must be
  // called again afterwards, even with the same system.
  controller.reset();
  if (subLevel) instance = MakePooled<SubLevelInstance>(Pools::scene, owner->scene, subLevel, owner->node);
}

void GCAnimationSubLevel::SetAnimationSystem(AnimationSystemHandle system) {
  if (PrepareForSystem(system) && instance) CreateController(nullptr, system, instance->resource);
}

void GCAnimationSubLevel::Update() {
  if (!controller || !instance) return;
  controller->EvaluateSubLevel(*instance, rootMotion, DeviceFrame() + 1);
  if (SceneNode* node = MovedNode()) {
    node->SetLocalTransform(Compose(node->GetLocalTransform(), instance->root.local));
  }
}

}  // namespace Tresk
