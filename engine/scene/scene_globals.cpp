/*
 * Keeps a list of scenes that it does not own, hands out object ids and runs the steps that every
 * scene needs before rendering.
 */
#include "engine/scene/scene_globals.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/static_object.h"
#include "engine/scene/scene.h"

namespace Tresk {
namespace {

Array<Scene*> scenes{Pools::scene, 1};
uint64_t nextObjectId = 0;

void ApplyAnimatedProperties(Scene& scene) {
  for (const PoolPtr<SceneObject>& object : scene.objects[ObjectKind::Static]) {
    static_cast<StaticObject&>(*object).UpdatePropertyAnimation();
  }
  for (const PoolPtr<GameComponent>& component : scene.components[ComponentType::AnimationSkeleton]) {
    // Components of an owner whose logic is off are passed over, so they apply nothing this frame.
    if (!component->owner->HasFlag(ObjectLogicOff)) {
      static_cast<GCAnimationSkeleton&>(*component).ApplyProperties();
    }
  }
  scene.ApplySequenceProperties();
}

}  // namespace

bool SceneGlobals::Init() {
  scenes.Reserve(2);
  nextObjectId = 0;
  return true;
}

void SceneGlobals::Shutdown() { scenes.ClearAndShrink(); }

PoolPtr<Scene> SceneGlobals::CreateScene(const SceneDesc& desc) {
  PoolPtr<Scene> scene = MakePooled<Scene>(Pools::scene, desc);
  scenes.PushBack(scene.get());
  return scene;
}

void SceneGlobals::RemoveScene(Scene* scene) {
  if (const int index = scenes.IndexOf(scene); index != kNoIndex) scenes.SwapRemove(index);
}

std::span<Scene* const> SceneGlobals::Scenes() { return scenes; }

void SceneGlobals::RunFrameHousekeeping() {
  // Goes by index, because destructors run here and may change the list. Every scene finishes its
  // deletes before any scene applies properties, so the later loops do not touch objects that were
  // already queued.
  for (size_t i = 0; i < scenes.Size(); ++i) scenes[i]->FlushPendingDeletes();
  for (Scene* scene : scenes) ApplyAnimatedProperties(*scene);
  for (Scene* scene : scenes) scene->notRendered.Clear();
}

uint64_t SceneGlobals::NextObjectId() { return nextObjectId++; }

}  // namespace Tresk
