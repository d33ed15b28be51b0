/*
 * Builds a sub-level's nodes and then its objects inside a scene, poses the nodes, and destroys
 * the lot again. Without a scene it makes loose nodes that it owns itself. In a scene the arrays
 * hold borrowed pointers: creation through the scene must add each item and destruction must take
 * it out, since building looks up parents there and the teardown loops run until the arrays are
 * empty.
 */
#include "engine/scene/sub_level_instance.h"

#include "engine/animation/pose.h"
#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/slot_array.h"

namespace Tresk {
namespace {

/// Room for objects and links that the game adds to an instance.
constexpr size_t kSpareRoom = 10;

std::string_view TypeNameOf(const ObjectDefinition& definition) {
  return definition.description ? definition.description->typeName.Text() : std::string_view();
}

std::string_view TypeNameOf(const GameObjectDefinition& definition) { return definition.typeName.Text(); }

// The definition's type picks the overload of TypeNameOf(): a game object's definition holds its
// type name itself, the others reach it through a description that may be null.
template <class Definition>
void CreateObjects(SubLevelInstance& instance, ObjectKind kind, std::span<const Definition> definitions) {
  for (const Definition& definition : definitions) {
    instance.scene->CreateObjectOfKind(kind, TypeNameOf(definition), &definition, &instance);
  }
}

size_t ObjectCount(const SubLevelResource& data) {
  return data.staticObjects.size() + data.cameras.size() + data.lights.size() + data.particleObjects.size() +
         data.gameObjects.size() + data.pathObjects.size() + data.zoneObjects.size();
}

}  // namespace

SubLevelInstance::SubLevelInstance(Scene* targetScene, SubLevelHandle subLevel, SceneNode* parent)
    : resource(subLevel),
      scene(targetScene),
      nodes(targetScene ? Pools::scene : Pools::animation),
      objects(Pools::scene),
      pathLinks(Pools::scene),
      root(nullptr, kRootMotionNodeName),
      templateNodes_(Pools::animation) {
  if (!resource) return;
  nodes.Reserve(resource->nodes.size());
  if (!scene) {
    BuildTemplateNodes();
    return;
  }
  BuildNodes(parent ? parent : scene->root.get());
  BuildObjects();
}

// A template needs no teardown, as `templateNodes_` owns its nodes and frees them.
SubLevelInstance::~SubLevelInstance() {
  if (scene) TearDown();
}

void SubLevelInstance::BuildTemplateNodes() {
  templateNodes_.Reserve(resource->nodes.size());
  for (const NodeDefinition& definition : resource->nodes) {
    templateNodes_.PushBack(MakePooled<SceneNode>(Pools::animation, definition));
    AddToSlots(nodes, templateNodes_.Back().get(), &SceneNode::subLevelArrayIdx);
  }
}

void SubLevelInstance::BuildNodes(SceneNode* parent) {
  for (const NodeDefinition& definition : resource->nodes) {
    const int index = definition.parentIndex;
    // Only nodes built so far can be parents. For node 3 a parent index of 1 is taken, while -1 or
    // 5 puts the node under `parent`. AttachTo() makes each node the first child, so siblings end
    // up in reverse order.
    const bool hasEarlierParent = index >= 0 && static_cast<size_t>(index) < nodes.Size();
    SceneNode* ownParent = hasEarlierParent ? nodes[index] : parent;
    scene->CreateNodeInSubLevel(definition, *this)->AttachTo(ownParent);
  }
}

void SubLevelInstance::BuildObjects() {
  const SubLevelResource& data = *resource;
  objects.Reserve(ObjectCount(data) + kSpareRoom);
  pathLinks.Reserve(data.pathLinks.size() + kSpareRoom);

  CreateObjects(*this, ObjectKind::Static, data.staticObjects);
  CreateObjects(*this, ObjectKind::Camera, data.cameras);
  CreateObjects(*this, ObjectKind::Light, data.lights);
  CreateObjects(*this, ObjectKind::Particle, data.particleObjects);
  CreateObjects(*this, ObjectKind::GameObject, data.gameObjects);
  CreateObjects(*this, ObjectKind::Path, data.pathObjects);
  for (const PathLinkDefinition& link : data.pathLinks) scene->CreatePathLink(link, this);
  CreateObjects(*this, ObjectKind::Zone, data.zoneObjects);

  // A game object that a hook adds to the instance has been told of its creation already.
  const size_t builtCount = objects.Size();
  // OnCreate() runs once everything is built, so a hook can reach the whole instance. The size is
  // read again at each step because a hook may also remove objects.
  for (size_t i = 0; i < builtCount && i < objects.Size(); ++i) {
    if (objects[i]->HasFlag(ObjectCallOnCreate)) objects[i]->OnCreate();
  }
}

void SubLevelInstance::TearDown() {
  // All objects are told before the first one is destroyed, so that a hook can still reach the
  // others.
  for (size_t i = 0; i < objects.Size(); ++i) objects[i]->NotifyDestroy();
  while (!objects.Empty()) objects.Front()->NotifyAndDestroy();
  scene->FlushPendingDeletes();
  // Links go with their ends; those that are left join path objects outside this instance.
  while (!pathLinks.Empty()) scene->DestroyPathLink(pathLinks.Front());
  while (!nodes.Empty()) scene->DestroyNode(nodes.Front());
}

void SubLevelInstance::BeginPose() {
  for (SceneNode* node : nodes) BeginNodePose(*node);
  BeginNodePose(root);
}

void SubLevelInstance::EndPose() {
  // The definition is read without a test, so a node without one must never enter `nodes`. The
  // loose root has none and ends its pose separately.
  for (SceneNode* node : nodes) EndNodePose(*node, node->definition->transform);
  EndRootPose(root);
}

SceneNode* SubLevelInstance::FindNode(NameView name) const {
  SceneNode* inScene = scene ? scene->FindNode(name.Text()) : nullptr;
  // The scene's answer counts at once only if this instance built the node. A namesake from
  // elsewhere is the last resort, when the list has no match; a template then gives null.
  if (inScene && inScene->subLevel == this) return inScene;
  for (SceneNode* node : nodes) {
    if (node->name == name) return node;
  }
  return inScene;
}

SceneObject* SubLevelInstance::FindObject(uint64_t id) const {
  SceneObject* inScene = scene ? scene->FindObject(id) : nullptr;
  if (inScene && inScene->subLevel == this) return inScene;
  for (SceneObject* object : objects) {
    if (object->id == id) return object;
  }
  return inScene;
}

}  // namespace Tresk
