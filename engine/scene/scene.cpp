/*
 * Builds, updates and tears down a world whose arrays own its nodes, objects, components and path
 * links. Objects and components come from factories looked up by type name, with a default to fall
 * back on; the result goes into an owning array and, for items of a sub-level, into that
 * sub-level's array too. Nodes, components and links are deleted at once, while objects move to a
 * queue that FlushPendingDeletes() empties, and keep their ids until then. The destructor gets rid
 * of the objects before the nodes.
 */
#include "engine/scene/scene.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/gc_animation_sub_level.h"
#include "engine/graphics/visibility/visibility_grid.h"
#include "engine/scene/default_creators.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/objects/path_link.h"
#include "engine/scene/scene_globals.h"
#include "engine/scene/slot_array.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {
namespace {

// Room for the arrays that SceneDesc does not size. The first number is reserved at the start and
// the second is the growth step: renderStatic begins with room for 200 and then grows by 100.
constexpr SceneDesc::Room kLogicRoom{700, 100};
constexpr SceneDesc::Room kStaticRenderRoom{200, 100};
constexpr SceneDesc::Room kGameObjectRenderRoom{500, 100};
constexpr SceneDesc::Room kParticleRenderRoom{100, 50};
constexpr SceneDesc::Room kTerrainRenderRoom{10, 10};
constexpr SceneDesc::Room kNotRenderedRoom{500, 100};
constexpr SceneDesc::Room kSequenceRoom{5, 5};

// Replaces the whole array, because the allocator and the step are given at construction. Whatever
// the array held is lost, so it must still be empty.
template <class T>
void MakeRoom(Array<T>& array, SceneDesc::Room room, ContainerAllocator& allocator = Pools::scene) {
  array = Array<T>(allocator, room.step);
  array.Reserve(room.initial);
}

// The comma expression drops each index and keeps a fresh map, so indices 0, 1 and 2 would give
// three maps of the same bucket count.
template <size_t... Kinds>
PerObjectKind<NameMap<ObjectCreator>> MakeFactories(uint32_t buckets, std::index_sequence<Kinds...>) {
  return {{(static_cast<void>(Kinds), NameMap<ObjectCreator>(Pools::scene, buckets))...}};
}

/// Keys need not be unique, and the entry belongs to whoever came first.
template <class Key, class Value>
void RemoveOwnEntry(HashMap<Key, Value*>& map, const Key& key, const Value* holder) {
  // If A and B share a name and A came first, destroying B finds A here and leaves the entry
  // alone. Destroying A removes it, and B does not move up.
  if (map.FindOr(key) == holder) map.Remove(key);
}

template <class Creator>
void ReplaceCreator(NameMap<Creator>& factory, std::string_view typeName, Creator creator) {
  factory.Remove(typeName);
  if (creator) factory.Insert(typeName, creator);
}

// Null covers both a name without a creator and a creator that made nothing, so callers treat the
// two alike and try their default.
template <class Creator, class... Args>
auto TryCreate(const NameMap<Creator>& factory, std::string_view typeName, Args&&... args) {
  const Creator creator = factory.FindOr(typeName);
  return creator ? creator(std::forward<Args>(args)...) : nullptr;
}

// Walks by index and rereads the size each time, because a hook may create or destroy objects and
// so change these arrays. An object appended to the list being walked is still reached in this
// pass.
void CallHook(const PerObjectKind<Array<SceneObject*>>& logic, ObjectFlag wanted,
              void (SceneObject::*hook)()) {
  for (const Array<SceneObject*>& members : logic) {
    for (size_t i = 0; i < members.Size(); ++i) {
      if (members[i]->HasFlag(wanted)) (members[i]->*hook)();
    }
  }
}

void UpdateAnimation(GameObject& object) {
  if (object.skeleton) object.skeleton->Update();
  if (object.subLevelAnimation) object.subLevelAnimation->Update();
}

}  // namespace

Scene::Scene(const SceneDesc& desc)
    : root(MakePooled<SceneNode>(Pools::scene, nullptr, "Root")),
      clock(Clock::CreateChild()),
      visibility(
          MakePooled<VisibilityGrid>(Pools::visibility, desc.visibilityBuckets, desc.visibilityCellSize)),
      factories_(MakeFactories(desc.objectFactoryBuckets, std::make_index_sequence<kObjectKindCount>())),
      componentFactories_(Pools::scene, desc.componentFactoryBuckets),
      nodeNames_(Pools::scene, desc.nodeNameBuckets),
      objectIds_(Pools::scene, desc.idBuckets),
      lightIds_(Pools::scene, desc.idBuckets) {
  MakeRoom(nodes, desc.nodes);
  for (const ObjectKind kind : kObjectKinds) {
    MakeRoom(objects[kind], desc.objects[kind]);
    MakeRoom(logic[kind], kLogicRoom);
    // Registered under the name that CreateObjectOfKind() falls back to, so replacing the creator
    // of this name changes the kind's default.
    SetObjectCreator(kind, kObjectTypeNames[kind], DefaultObjectCreator(kind));
  }
  for (const ComponentType type : kComponentTypes) {
    MakeRoom(components[type], desc.components[type]);
    SetComponentCreator(kComponentTypeNames[type], DefaultComponentCreator(type));
  }
  MakeRoom(pendingDeletes, desc.pendingDeletes);
  MakeRoom(renderStatic, kStaticRenderRoom);
  MakeRoom(renderGameObjects, kGameObjectRenderRoom);
  MakeRoom(renderParticles, kParticleRenderRoom);
  MakeRoom(renderTerrain, kTerrainRenderRoom);
  MakeRoom(notRendered, kNotRenderedRoom);
  MakeRoom(pathLinks, desc.pathLinks);
  MakeRoom(sequences, kSequenceRoom, Pools::animation);
  MakeRoom(sequenceSkeletons, kSequenceRoom, Pools::animation);
}

Scene::~Scene() {
  // Done first, so that the global list never offers a half-destroyed scene.
  SceneGlobals::RemoveScene(this);
  // Particle systems own lights and nodes of this scene, which must still be there when they let them go.
  DestroyObjectsOf(ObjectKind::Particle);
  // Destroying an object only queues it; without this flush the particle systems would still be
  // waiting while the other kinds are taken down.
  FlushPendingDeletes();
  for (const ObjectKind kind : kObjectKinds) DestroyObjectsOf(kind);
  FlushPendingDeletes();
  while (!nodes.Empty()) DestroyNode(nodes.Front().get());
}

void Scene::DestroyObjectsOf(ObjectKind kind) {
  while (!objects[kind].Empty()) objects[kind].Front()->NotifyAndDestroy();
}

void Scene::Update() {
  CallHook(logic, ObjectWantsUpdate, &SceneObject::Update);
  const Array<SceneObject*>& animated = logic[ObjectKind::GameObject];
  // The cast is unchecked. It holds because the array is chosen by kind, so a creator registered
  // for game objects must return a GameObject.
  for (size_t i = 0; i < animated.Size(); ++i) UpdateAnimation(static_cast<GameObject&>(*animated[i]));
  for (size_t i = 0; i < renderParticles.Size(); ++i) {
    static_cast<ParticleObject*>(renderParticles[i])->AdvanceParticles();
  }
  UpdateSequences();
  // Last, so that post-updates see this frame's poses, particles and sequence tracks.
  CallHook(logic, ObjectWantsPostUpdate, &SceneObject::PostUpdate);
}

SceneNode* Scene::CreateNode(std::string_view name, const Transform* initial) {
  return AddNode(MakePooled<SceneNode>(Pools::scene, initial, name));
}

SceneNode* Scene::CreateNodeInSubLevel(const NodeDefinition& definition, SubLevelInstance& subLevel) {
  SceneNode* node = AddNode(MakePooled<SceneNode>(Pools::scene, definition, &subLevel));
  return AddToSlots(subLevel.nodes, node, &SceneNode::subLevelArrayIdx);
}

SceneNode* Scene::AddNode(PoolPtr<SceneNode> node) {
  // Must precede the move below, which empties `node`.
  nodeNames_.Insert(node->name.Text(), node.get());
  return AddToSlots(nodes, std::move(node), &SceneNode::sceneArrayIdx);
}

void Scene::DestroyNode(SceneNode* node) {
  if (!node) return;
  RemoveOwnEntry(nodeNames_, node->name.Text(), node);
  if (node->subLevel) RemoveFromSlots(node->subLevel->nodes, *node, &SceneNode::subLevelArrayIdx);
  // The returned owner is dropped, which deletes the node, so whatever reads the node has to come
  // before.
  RemoveFromSlots(nodes, *node, &SceneNode::sceneArrayIdx);
}

SceneNode* Scene::FindNode(std::string_view name) const { return nodeNames_.FindOr(name); }

SceneObject* Scene::CreateObjectOfKind(ObjectKind kind, std::string_view typeName,
                                       const ObjectDefinition* definition, SubLevelInstance* subLevel) {
  PoolPtr<SceneObject> object = TryCreate(factories_[kind], typeName, definition, *this, subLevel);
  if (!object) object = TryCreate(factories_[kind], kObjectTypeNames[kind], definition, *this, subLevel);
  if (!object) return nullptr;
  RegisterObjectIds(*object);
  if (subLevel) AddToSlots(subLevel->objects, object.get(), &SceneObject::subLevelArrayIdx);
  // DestroyObject() looks in the array of `object->kind`, so a creator must give its object the
  // kind under which it is registered.
  return AddToSlots(objects[kind], std::move(object), &SceneObject::sceneArrayIdx);
}

GameObject* Scene::CreateGameObject(GoModelHandle model, SubLevelInstance* subLevel,
                                    std::string_view nodeName) {
  const ObjectCreateInfo info(nodeName, model);
  SceneObject* object = CreateObjectOfKind(ObjectKind::GameObject, info.typeName.Text(), &info, subLevel);
  if (!object) return nullptr;
  // `info` ends with this call, so the object must not keep a pointer to it. OnCreate() therefore
  // finds no definition.
  object->definition = nullptr;
  if (object->HasFlag(ObjectCallOnCreate)) object->OnCreate();
  return static_cast<GameObject*>(object);
}

void Scene::DestroyObject(SceneObject* object) {
  // ObjectAlive is cleared below, so a second call for a queued object does nothing.
  if (!object || !object->HasFlag(ObjectAlive)) return;
  if (SubLevelInstance* subLevel = std::exchange(object->subLevel, nullptr)) {
    RemoveFromSlots(subLevel->objects, *object, &SceneObject::subLevelArrayIdx);
  }
  object->SetFlag(ObjectRendered, false);
  object->SetFlag(ObjectLogicOff, true);
  object->SetFlag(ObjectAlive, false);
  // Ownership passes from the live array to the queue, so pointers to the object stay valid until
  // the next flush.
  pendingDeletes.PushBack(RemoveFromSlots(objects[object->kind], *object, &SceneObject::sceneArrayIdx));
}

void Scene::FlushPendingDeletes() {
  while (!pendingDeletes.Empty()) {
    // Leaves the queue before its destructor runs at the end of this pass, so a destructor that
    // queues more objects or flushes again does not meet this one.
    const PoolPtr<SceneObject> object = pendingDeletes.SwapRemove(0);
    UnregisterObjectIds(*object);
  }
}

void Scene::RegisterObjectIds(SceneObject& object) {
  objectIds_.Insert(object.id, &object);
  if (object.kind == ObjectKind::Light) lightIds_.Insert(object.id, &object);
}

void Scene::UnregisterObjectIds(SceneObject& object) {
  RemoveOwnEntry(objectIds_, object.id, &object);
  if (object.kind == ObjectKind::Light) RemoveOwnEntry(lightIds_, object.id, &object);
}

SceneObject* Scene::FindObject(uint64_t id) const { return objectIds_.FindOr(id); }

// Only objects of kind Light enter `lightIds_`, which is what makes the cast valid; the id of any
// other object gives null.
LightObject* Scene::FindLight(uint64_t id) const { return static_cast<LightObject*>(lightIds_.FindOr(id)); }

GameComponent* Scene::CreateComponent(const ComponentDescription* description, GameObject& owner,
                                      std::string_view typeName) {
  constexpr std::string_view kCustom = kComponentTypeNames[ComponentType::Custom];
  if (description) typeName = description->typeName.Text();
  PoolPtr<GameComponent> component = TryCreate(componentFactories_, typeName, description, owner, typeName);
  // The fallback hands on the custom name; the requested one survives only in the description, if
  // there is one.
  if (!component) component = TryCreate(componentFactories_, kCustom, description, owner, kCustom);
  if (!component) return nullptr;
  owner.AttachComponent(*component);
  // Bound before the call, because `component` is moved there and the order in which arguments are
  // evaluated is not fixed.
  Array<PoolPtr<GameComponent>>& ofItsType = components[component->type];
  return AddToSlots(ofItsType, std::move(component), &GameComponent::sceneArrayIdx);
}

void Scene::DestroyComponent(GameComponent* component) {
  if (!component) return;
  // Must come first, since the next step deletes the component.
  component->owner->DetachComponent(*component);
  RemoveFromSlots(components[component->type], *component, &GameComponent::sceneArrayIdx);
}

PathLink* Scene::CreatePathLink(const PathLinkDefinition& definition, SubLevelInstance* subLevel) {
  // A missing object, one of another kind and one without a node all give null, and one null end
  // is enough to refuse the link.
  const auto findEnd = [&](uint64_t id) {
    SceneObject* end = subLevel ? subLevel->FindObject(id) : FindObject(id);
    const bool usable = end && end->kind == ObjectKind::Path && end->node;
    return usable ? static_cast<PathObject*>(end) : nullptr;
  };
  PathObject* from = findEnd(definition.fromId);
  PathObject* to = findEnd(definition.toId);
  if (!from || !to) return nullptr;
  PoolPtr<PathLink> link = MakePooled<PathLink>(Pools::scene, definition, *from, *to, subLevel);
  if (subLevel) AddToSlots(subLevel->pathLinks, link.get(), &PathLink::subLevelArrayIdx);
  return AddToSlots(pathLinks, std::move(link), &PathLink::sceneArrayIdx);
}

void Scene::DestroyPathLink(PathLink* link) {
  if (!link) return;
  if (link->subLevel) RemoveFromSlots(link->subLevel->pathLinks, *link, &PathLink::subLevelArrayIdx);
  RemoveFromSlots(pathLinks, *link, &PathLink::sceneArrayIdx);
}

// Each kind has its own map, so one type name may have different creators under two kinds.
void Scene::SetObjectCreator(ObjectKind kind, std::string_view typeName, ObjectCreator creator) {
  ReplaceCreator(factories_[kind], typeName, creator);
}

void Scene::SetComponentCreator(std::string_view typeName, ComponentCreator creator) {
  ReplaceCreator(componentFactories_, typeName, creator);
}

Array<SceneObject*>* Scene::RenderArray(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Static: return &renderStatic;
    case ObjectKind::Particle: return &renderParticles;
    case ObjectKind::GameObject: return &renderGameObjects;
    case ObjectKind::Terrain: return &renderTerrain;
    default: return nullptr;
  }
}

}  // namespace Tresk
