/*
 * Assembles a game object from component descriptions and forwards its colours, bounds and drawing
 * to the render component. The scene makes and destroys the components, while AttachComponent()
 * and DetachComponent() keep the object's list and its typed shortcuts in step. The other methods
 * go through these shortcuts and accept that any of them is null. An object without a render
 * component therefore has no bounds and adds no operations.
 */
#include "engine/scene/objects/game_object.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/gc_animation_sub_level.h"
#include "engine/animation/skeleton.h"
#include "engine/resource/records/go_model_data.h"
#include "engine/scene/components/gc_render.h"
#include "engine/scene/scene.h"
#include "engine/scene/slot_array.h"

namespace Tresk {
namespace {

constexpr uint32_t kComponentRoom = 5;

/// The mesh must exist before the components that animate it, and both before the game's own components.
enum class CreationPass { Render, Engine, Custom };

// Physic components fall under the default and are made in the engine's pass.
CreationPass PassOf(const ComponentDescription& description) {
  switch (ComponentTypeOf(description.typeName.Text())) {
    case ComponentType::Render: return CreationPass::Render;
    case ComponentType::Custom: return CreationPass::Custom;
    default: return CreationPass::Engine;
  }
}

// The casts are unchecked. Whatever creator serves one of these types must make the class named
// here or one derived from it. Physic and custom components have no shortcut and are found only in
// `components`.
void SetShortcut(GameObject& object, ComponentType type, GameComponent* component) {
  switch (type) {
    case ComponentType::Render: object.render = static_cast<GCRender*>(component); break;
    case ComponentType::AnimationSkeleton:
      object.skeleton = static_cast<GCAnimationSkeleton*>(component);
      break;
    case ComponentType::AnimationSubLevel:
      object.subLevelAnimation = static_cast<GCAnimationSubLevel*>(component);
      break;
    case ComponentType::Audio: object.audio = static_cast<GCAudio*>(component); break;
    case ComponentType::DetectZone: object.detectZone = static_cast<GCDetectZone*>(component); break;
    case ComponentType::Physic:
    case ComponentType::Custom: break;
  }
}

/// Where the bounds of the mesh lie in the space of the object's node.
Transform BoundsTransform(const GameObject& object) {
  return object.skeleton ? object.skeleton->GetRootBoneTransform() : Transform::Neutral;
}

/// Where the centre of the mesh's sphere lies in the space of the object's node.
Vector3 BoundsCenter(const GameObject& object, const RenderMeshInstance& mesh) {
  // The centre follows the root bone only if the skeleton component asks for it and the mesh has a
  // skeleton. Otherwise it stays where the mesh defines it.
  const Vector3& center = mesh.boundingSphere.center;
  const bool followsRoot = object.skeleton && object.skeleton->boundsFollowRoot && mesh.skeleton;
  return followsRoot ? mesh.skeleton->TransformPointByRootBone(center) : center;
}

}  // namespace

// A null model leaves the type name, the components and the creator at the defaults of the
// definition.
ObjectCreateInfo::ObjectCreateInfo(std::string_view node, GoModelHandle model) {
  if (!node.empty()) nodeName = InternedString(node);
  if (!model) return;
  typeName = model->typeName;
  components = model->components;
  creator = model.Slot();
}

GameObject::GameObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::GameObject, record, owningScene, instance),
      components(Pools::scene, kComponentRoom) {
  // An object without a record starts with no components. They can still be added later through
  // the scene.
  if (!record) return;
  typeName = record->typeName;
  creator = record->creator;
  CreateComponents(record->components);
  SetFlag(ObjectOption8, record->castShadows);
  SetFlag(ObjectOption9, record->receiveShadows);
  SetFlag(ObjectOption10, record->fogEnabled);
}

// Runs while the object is still whole, because a component's destructor may use its owner, as
// GCRender does to reach the skeleton and the scene. The loop ends because destroying a component
// also detaches it, which shortens the list.
GameObject::~GameObject() {
  while (!components.Empty()) scene->DestroyComponent(components.Front());
}

// Goes through the whole list once for each pass, so the order of the descriptions matters only
// within a pass. A list of custom, skeleton and render is made as render, skeleton, custom.
// Disabled descriptions are skipped.
void GameObject::CreateComponents(std::span<const ComponentDescription> descriptions) {
  for (const CreationPass pass : {CreationPass::Render, CreationPass::Engine, CreationPass::Custom}) {
    for (const ComponentDescription& description : descriptions) {
      if (description.enabled && PassOf(description) == pass) scene->CreateComponent(&description, *this);
    }
  }
}

// The list stores the component's position in its `goArrayIdx`, which RemoveFromSlots() later
// uses. A second component of the same type takes over the shortcut, while both stay in the list.
void GameObject::AttachComponent(GameComponent& component) {
  AddToSlots(components, &component, &GameComponent::goArrayIdx);
  SetShortcut(*this, component.type, &component);
}

void GameObject::DetachComponent(GameComponent& component) {
  SetShortcut(*this, component.type, nullptr);
  RemoveFromSlots(components, component, &GameComponent::goArrayIdx);
}

RenderMeshInstance* GameObject::MeshInstance() const { return render ? render->meshInstance.get() : nullptr; }

const PropertyTargets* GameObject::MaterialTargets() const { return render ? &render->targets : nullptr; }

AnimationController* GameObject::Controller() const {
  return skeleton ? skeleton->controller.get() : nullptr;
}

// The scale is kept by the render component. Without one the call has no effect, and the value is
// not remembered for a component that is added later.
void GameObject::SetColorScale(const Color& scale) {
  if (render) render->SetMeshColorScale(scale);
}

const Color& GameObject::GetColorScale() const {
  return render ? render->MeshColorScale() : kNeutralColorScale;
}

void GameObject::SetColorBias(const Color& bias) {
  if (render) render->SetMeshColorBias(bias);
}

const Color& GameObject::GetColorBias() const { return render ? render->MeshColorBias() : kNeutralColorBias; }

bool GameObject::GetBoundingSphere(Sphere& sphere) {
  const RenderMeshInstance* mesh = MeshInstance();
  // A false result leaves `sphere` untouched.
  if (!node || !mesh) return false;
  const Transform& world = node->GetWorldTransform();
  sphere.center = TransformPoint(world, BoundsCenter(*this, *mesh));
  // The largest scale factor keeps the result a sphere that still encloses the mesh under uneven
  // scaling. A radius of 2 with a scale of (1, 3, 2) becomes 6.
  sphere.radius = mesh->boundingSphere.radius * MaxComponent(world.scale);
  return true;
}

bool GameObject::GetBoundingBox(BoundingBox& box) {
  const RenderMeshInstance* mesh = MeshInstance();
  if (!node || !mesh) return false;
  // The transform of the bounds applies first, within the node's space, and the node's world
  // transform after it.
  const Transform placement = Compose(node->GetWorldTransform(), BoundsTransform(*this));
  box = TransformBox(ToMatrix34(placement), {mesh->depthPoint, mesh->boxHalfExtents});
  return true;
}

void GameObject::CollectRenderOperations(RenderPipeline& pipeline, RenderView&,
                                         Array<RenderOperation*>& list) {
  if (render) render->CollectRenderOperation(*this, pipeline, list);
}

void GameObject::ReleaseRenderOperations(RenderPipeline&, RenderView&) {
  if (render) render->ReleaseRenderOperation();
}

void GameObject::CollectShadowOperations(RenderPipeline& pipeline, RenderView&, Array<RenderOperation*>& list,
                                         int variant) {
  if (render) render->CollectShadowOperation(*this, pipeline, list, variant);
}

// The variant is not passed on, so the release does not depend on which one was collected.
void GameObject::ReleaseShadowOperations(RenderPipeline&, RenderView&, int) {
  if (render) render->ReleaseShadowOperationPair();
}

}  // namespace Tresk
