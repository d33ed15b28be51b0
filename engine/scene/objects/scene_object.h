#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/scene/scene_types.h"

namespace Tresk {

class LightObject;
class PropertyTargets;
class RenderPipeline;
class RenderView;
class Scene;
class SceneNode;
class SubLevelInstance;
struct ObjectDefinition;
struct RenderOperation;

/// Masks of SceneObject::flags.
enum ObjectFlag : uint32_t {
  ObjectCallOnCreate = 0x1,
  ObjectCallOnDestroy = 0x2,
  ObjectWantsUpdate = 0x4,
  ObjectWantsPostUpdate = 0x8,
  ObjectAlive = 0x20,     ///< Cleared by Scene::DestroyObject().
  ObjectLogicOff = 0x40,  ///< Neither updated nor animated. Change it only through SetFlag().
  ObjectRendered = 0x80,  ///< Change it only through SetFlag().
  ObjectOption8 = 0x100,
  ObjectOption9 = 0x200,   ///< Receives shadows.
  ObjectOption10 = 0x400,  ///< Is fogged.
  ObjectSkipMarkedLights = 0x800,
};

using BoundingBox = Aabb;

/// The base of everything placed in a scene. A new object is alive, has its logic off and is not rendered.
/// The scene makes it through a creator, owns it and deletes it at the end of the frame that destroyed it.
class SceneObject {
 public:
  static constexpr Color kNeutralColorScale{1, 1, 1, 1};
  static constexpr Color kNeutralColorBias{0, 0, 0, 0};

  virtual ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  bool HasFlag(ObjectFlag flag) const { return (flags & flag) != 0; }
  /// Also moves the object between the scene's arrays. A destroyed object cannot enter them again.
  void SetFlag(ObjectFlag flag, bool value);

  /// Links the object and a node both ways, in place of its present node. Null only unlinks.
  void BindNode(SceneNode* newNode);

  /// Calls OnDestroy() if ObjectCallOnDestroy asks for it, and never again.
  void NotifyDestroy();
  /// NotifyDestroy(), then Scene::DestroyObject().
  void NotifyAndDestroy();

  bool IsLightListed(const LightObject& light) const { return lights.Contains(&light); }

  virtual void SetColorScale(const Color&) {}
  virtual const Color& GetColorScale() const { return kNeutralColorScale; }
  virtual void SetColorBias(const Color&) {}
  virtual const Color& GetColorBias() const { return kNeutralColorBias; }

  /// Each hook is called only while its flag asks for it.
  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void Update() {}
  virtual void PostUpdate() {}

  /// World-space bounds. False, with nothing written, when there are none.
  virtual bool GetBoundingSphere(Sphere&) { return false; }
  virtual bool GetBoundingBox(BoundingBox&) { return false; }

  /// Appends operations to the list and keeps them, across frames, until the matching release.
  virtual void CollectRenderOperations(RenderPipeline&, RenderView&, Array<RenderOperation*>&) {}
  virtual void ReleaseRenderOperations(RenderPipeline&, RenderView&) {}
  /// `variant` is 0 or 1; the release gives back both.
  virtual void CollectShadowOperations(RenderPipeline&, RenderView&, Array<RenderOperation*>&,
                                       int /*variant*/) {}
  virtual void ReleaseShadowOperations(RenderPipeline&, RenderView&, int /*variant*/) {}

  /// The names under which property tracks animate this object's values: static, camera and light objects
  /// have them. Null for the other kinds.
  virtual const PropertyTargets* GetPropertyTargets() const { return nullptr; }

  const ObjectDefinition* definition = nullptr;  ///< Inside a loaded resource, or null.
  Scene* const scene;
  SubLevelInstance* subLevel = nullptr;  ///< The instance that made it, until it is destroyed.
  const ObjectKind kind;
  const uint64_t id;
  SceneNode* node = nullptr;  ///< Set through BindNode().
  uint32_t flags = ObjectAlive | ObjectLogicOff;

  bool unlit = true;  ///< Drawn with the view's lights instead of the three fields below.
  Color ambientTop{0, 0, 0, 0};
  Color ambientBottom{0, 0, 0, 0};
  Array<LightObject*> lights;  ///< Filled by the game.

  /// Where the object stands in its sub-level instance's and its scene's arrays.
  int subLevelArrayIdx = kNoSlot;
  int sceneArrayIdx = kNoSlot;
  int sceneRenderArrayIdx = kNoSlot;
  int sceneLogicArrayIdx = kNoSlot;
  int sceneNotRenderArrayIdx = kNoSlot;  ///< Goes stale when the engine frame empties that array.

 protected:
  /// Binds the node that the definition names, when the scene has it.
  SceneObject(ObjectKind objectKind, const ObjectDefinition* objectDefinition, Scene& owningScene,
              SubLevelInstance* instance);

 private:
  void SetLogicOff(bool off);
  void SetRendered(bool rendered);
  void RemoveFromNotRenderArray();
  void UnbindNode();

  /// The object that was bound to the same node before this one.
  SceneObject* earlierOwner_ = nullptr;
};

/// The ObjectCreator of a class that is constructed from (const Definition*, Scene&, SubLevelInstance*).
template <class T>
PoolPtr<SceneObject> CreateSceneObject(const ObjectDefinition* definition, Scene& scene,
                                       SubLevelInstance* subLevel) {
  return MakePooled<T>(Pools::scene, static_cast<const typename T::Definition*>(definition), scene, subLevel);
}

}  // namespace Tresk
