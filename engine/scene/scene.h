#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/containers/hash_map.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/time/clock.h"
#include "engine/resource/resource_handle.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/sequences/scene_sequence.h"

namespace Tresk {

class GameComponent;
class GameObject;
class LightObject;
class PathLink;
class Scene;
class Skeleton;
class VisibilityGrid;
struct ComponentDescription;
struct ObjectDefinition;
struct PathLinkDefinition;

/// Makes an object in Pools::scene, or null. The definition is null or the record of the kind.
using ObjectCreator = PoolPtr<SceneObject> (*)(const ObjectDefinition*, Scene&, SubLevelInstance*);
/// Makes a component in Pools::scene, or null. The description may be null.
using ComponentCreator = PoolPtr<GameComponent> (*)(const ComponentDescription*, GameObject& owner,
                                                    std::string_view typeName);

/// A world that views can render. It owns the nodes, objects, components and path links made through it.
/// Others may read its arrays, by index when they call into objects on the way: calls can change them.
class Scene {
 public:
  explicit Scene(const SceneDesc& desc);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The game's once-a-frame call: object updates, animation, particles, sequences, object post-updates.
  void Update();

  /// The node has no parent yet. Of several nodes of one name, only the first can be found.
  SceneNode* CreateNode(std::string_view name, const Transform* initial = nullptr);
  SceneNode* CreateNodeInSubLevel(const NodeDefinition& definition, SubLevelInstance& subLevel);
  /// Its children move to its parent; objects that it placed are left without a node.
  void DestroyNode(SceneNode* node);
  SceneNode* FindNode(std::string_view name) const;

  /// An empty type name, or one that makes nothing, means the kind's default. Does not call OnCreate().
  SceneObject* CreateObjectOfKind(ObjectKind kind, std::string_view typeName = {},
                                  const ObjectDefinition* definition = nullptr,
                                  SubLevelInstance* subLevel = nullptr);
  /// Makes a model's game object on the node of that name (none when empty) and calls its OnCreate() if
  /// asked.
  GameObject* CreateGameObject(GoModelHandle model, SubLevelInstance* subLevel, std::string_view nodeName);
  /// Takes a live object out of every array and queues it for deletion. Does not call OnDestroy().
  void DestroyObject(SceneObject* object);
  /// Deletes the queued objects, and those that their destructors queue. May be re-entered.
  void FlushPendingDeletes();
  /// Objects that wait for deletion are still found.
  SceneObject* FindObject(uint64_t id) const;
  LightObject* FindLight(uint64_t id) const;

  /// A description's type name replaces `typeName`. A name without a creator gives a custom component.
  GameComponent* CreateComponent(const ComponentDescription* description, GameObject& owner,
                                 std::string_view typeName = {});
  void DestroyComponent(GameComponent* component);

  /// Null when either end is missing or has no node.
  PathLink* CreatePathLink(const PathLinkDefinition& definition, SubLevelInstance* subLevel);
  void DestroyPathLink(PathLink* link);

  /// Replaces the creator of a type name, or removes it when `creator` is null. The text must outlive it.
  void SetObjectCreator(ObjectKind kind, std::string_view typeName, ObjectCreator creator);
  void SetComponentCreator(std::string_view typeName, ComponentCreator creator);

  /// Plays a clip on the nodes, bones and objects that its tracks name.
  void StartSequence(ClipHandle clip, const SequenceOptions& options = {});
  void RemoveSequence(size_t index);
  /// Advances the sequences and applies their node, bone and early property tracks.
  void UpdateSequences();
  /// Applies their late property tracks, after advancing those that UpdateSequences() has not.
  void ApplySequenceProperties();
  /// Must be called before a skeleton that a sequence may pose is destroyed.
  void ForgetSequenceSkeleton(Skeleton* skeleton);

  /// The array of the rendered objects of a kind; null for the kinds that draw nothing.
  Array<SceneObject*>* RenderArray(ObjectKind kind);

  PoolPtr<SceneNode> root;
  PoolPtr<Clock> clock;  ///< A child of the main clock at first.
  PoolPtr<VisibilityGrid> visibility;

  Array<PoolPtr<SceneNode>> nodes;
  PerObjectKind<Array<PoolPtr<SceneObject>>> objects;  ///< The live ones.
  PerObjectKind<Array<SceneObject*>> logic;            ///< Those without ObjectLogicOff.
  Array<PoolPtr<SceneObject>> pendingDeletes;
  Array<SceneObject*> renderStatic;
  Array<SceneObject*> renderGameObjects;
  Array<SceneObject*> renderParticles;
  Array<SceneObject*> renderTerrain;
  Array<SceneObject*> notRendered;  ///< Created or hidden since the last engine frame.
  PerComponentType<Array<PoolPtr<GameComponent>>> components;
  Array<PoolPtr<PathLink>> pathLinks;

  Array<SceneSequence> sequences;
  Array<Skeleton*> sequenceSkeletons;
  /// When off, sequences show the key at or before their time: for cameras, and for all other nodes.
  bool interpolateCameraTracks = true;
  bool interpolateOtherTracks = true;

 private:
  SceneNode* AddNode(PoolPtr<SceneNode> node);
  void RegisterObjectIds(SceneObject& object);
  void UnregisterObjectIds(SceneObject& object);
  void DestroyObjectsOf(ObjectKind kind);

  PerObjectKind<NameMap<ObjectCreator>> factories_;
  NameMap<ComponentCreator> componentFactories_;
  NameMap<SceneNode*> nodeNames_;
  IdMap<SceneObject*> objectIds_;
  IdMap<SceneObject*> lightIds_;
};

}  // namespace Tresk
