/*
 * Keeps an object's flags, its places in the scene's arrays and its node binding in step.
 * SetFlag() moves the object between arrays when its logic or rendered flag changes. Several
 * objects can be bound to one node: the node points at the latest, and each object at the one
 * bound before it.
 */
#include "engine/scene/objects/scene_object.h"

#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_globals.h"
#include "engine/scene/slot_array.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {

SceneObject::SceneObject(ObjectKind objectKind, const ObjectDefinition* objectDefinition, Scene& owningScene,
                         SubLevelInstance* instance)
    : definition(objectDefinition),
      scene(&owningScene),
      subLevel(instance),
      kind(objectKind),
      id(definition && definition->id != 0 ? definition->id : SceneGlobals::NextObjectId()) {
  // Matches the initial flags, which lack ObjectRendered. The logic array is not entered, since
  // ObjectLogicOff is set from the start.
  AddToSlots(scene->notRendered, this, &SceneObject::sceneNotRenderArrayIdx);
  if (definition && definition->nodeName) {
    BindNode(subLevel ? subLevel->FindNode(definition->nodeName)
                      : scene->FindNode(definition->nodeName.Text()));
  }
}

SceneObject::~SceneObject() {
  RemoveFromNotRenderArray();
  UnbindNode();
}

void SceneObject::SetFlag(ObjectFlag flag, bool value) {
  // Stopping on an unchanged value keeps the object from entering an array twice, and lets the XOR
  // below stand for setting the flag to the value.
  if (HasFlag(flag) == value) return;
  if ((flag == ObjectLogicOff || flag == ObjectRendered) && !HasFlag(ObjectAlive)) return;
  if (flag == ObjectLogicOff) SetLogicOff(value);
  if (flag == ObjectRendered) SetRendered(value);
  flags ^= flag;
}

void SceneObject::SetLogicOff(bool off) {
  if (off) {
    // The flag is a negative one: setting it leaves the logic array, clearing it enters that
    // array.
    RemoveFromSlots(scene->logic[kind], *this, &SceneObject::sceneLogicArrayIdx);
  } else {
    AddToSlots(scene->logic[kind], this, &SceneObject::sceneLogicArrayIdx);
  }
}

void SceneObject::SetRendered(bool rendered) {
  Array<SceneObject*>* renderArray = scene->RenderArray(kind);
  if (rendered) {
    // When the scene gives no render array for this kind, only the not-rendered list changes.
    if (renderArray) AddToSlots(*renderArray, this, &SceneObject::sceneRenderArrayIdx);
    RemoveFromNotRenderArray();
  } else {
    if (renderArray) RemoveFromSlots(*renderArray, *this, &SceneObject::sceneRenderArrayIdx);
    AddToSlots(scene->notRendered, this, &SceneObject::sceneNotRenderArrayIdx);
  }
}

void SceneObject::RemoveFromNotRenderArray() {
  RemoveFromSlots(scene->notRendered, *this, &SceneObject::sceneNotRenderArrayIdx);
}

void SceneObject::BindNode(SceneNode* newNode) {
  UnbindNode();
  if (!newNode) return;
  node = newNode;
  earlierOwner_ = std::exchange(node->owner, this);
  if (kind == ObjectKind::Static) node->flags |= NodeHasStaticObject;
}

void SceneObject::UnbindNode() {
  if (!node) return;
  // Follows the address of each link, so the head of the chain needs no case of its own. If A, B
  // and C were bound in that order, the chain is C, B, A, and unbinding B leaves C, A.
  SceneObject** link = &node->owner;
  while (*link && *link != this) link = &(*link)->earlierOwner_;
  if (*link) *link = earlierOwner_;
  node->flags &= ~NodeHasStaticObject;
  node = nullptr;
  earlierOwner_ = nullptr;
}

void SceneObject::NotifyDestroy() {
  if (!HasFlag(ObjectCallOnDestroy)) return;
  // Cleared before the hook runs, so a nested call from OnDestroy() does not run it again.
  SetFlag(ObjectCallOnDestroy, false);
  OnDestroy();
}

void SceneObject::NotifyAndDestroy() {
  if (!HasFlag(ObjectAlive)) return;
  NotifyDestroy();
  scene->DestroyObject(this);
}

}  // namespace Tresk
