#pragma once

#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

class AnimationController;
class GameComponent;
class GCAnimationSkeleton;
class GCAnimationSubLevel;
class GCAudio;
class GCDetectZone;
class GCRender;
class RenderMeshInstance;

/// The definition of a game object that is made at run time from a model.
struct ObjectCreateInfo : GameObjectDefinition {
  /// An empty name binds no node.
  ObjectCreateInfo(std::string_view node, GoModelHandle model);
};

/// An object made of components. It is coloured, bounded and drawn through its render component.
class GameObject : public SceneObject {
 public:
  using Definition = GameObjectDefinition;

  /// Makes the enabled components: render first, then the engine's other types, then the custom ones.
  GameObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);
  ~GameObject() override;

  /// For Scene::CreateComponent() and Scene::DestroyComponent().
  void AttachComponent(GameComponent& component);
  void DetachComponent(GameComponent& component);

  void SetColorScale(const Color& scale) override;
  const Color& GetColorScale() const override;
  void SetColorBias(const Color& bias) override;
  const Color& GetColorBias() const override;
  bool GetBoundingSphere(Sphere& sphere) override;
  bool GetBoundingBox(BoundingBox& box) override;
  void CollectRenderOperations(RenderPipeline& pipeline, RenderView&, Array<RenderOperation*>& list) override;
  void ReleaseRenderOperations(RenderPipeline&, RenderView&) override;
  void CollectShadowOperations(RenderPipeline& pipeline, RenderView&, Array<RenderOperation*>& list,
                               int variant) override;
  void ReleaseShadowOperations(RenderPipeline&, RenderView&, int variant) override;

  /// The render component's mesh instance; null without either.
  RenderMeshInstance* MeshInstance() const;
  /// The render component's materials by name, which the object's own clips and scene sequences animate. A
  /// sub-level's clips do not: the object has no property targets of its own. Null without the component.
  const PropertyTargets* MaterialTargets() const;
  /// Null for a model without clips.
  AnimationController* Controller() const;

  InternedString typeName;
  const ResourceSlot* creator = nullptr;  ///< The model that it was made from, or null.
  Array<GameComponent*> components;
  /// The component of each type that was attached last, or null.
  GCRender* render = nullptr;
  GCAnimationSkeleton* skeleton = nullptr;
  GCAnimationSubLevel* subLevelAnimation = nullptr;
  GCAudio* audio = nullptr;
  GCDetectZone* detectZone = nullptr;

 private:
  void CreateComponents(std::span<const ComponentDescription> descriptions);
};

}  // namespace Tresk
