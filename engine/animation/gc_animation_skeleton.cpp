/*
 * Connects an animation controller to the skeleton of the owner's mesh. Setting a system first
 * attaches skinning to the mesh and then builds the controller from the mesh's skeleton resource.
 * Update poses the skeleton and may pass its root motion on to the owner's node, while
 * ApplyProperties evaluates the same controller without a skeleton, for the material targets
 * alone.
 */
#include "engine/animation/gc_animation_skeleton.h"

#include "engine/animation/skeleton.h"
#include "engine/core/names/well_known_names.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/resource/records/render_mesh_resource.h"
#include "engine/scene/objects/game_object.h"

namespace Tresk {
namespace {

SkeletonHandle SkeletonResourceOf(const RenderMeshInstance& instance) {
  return instance.mesh ? instance.mesh->skeleton : nullptr;
}

}  // namespace

GCAnimationSkeleton::GCAnimationSkeleton(const ComponentDescription* description, GameObject& owningObject,
                                         std::string_view name)
    : GCAnimation(description, owningObject, name) {
  if (!description) return;
  RenderMeshInstance* mesh = owner->MeshInstance();
  if (const AnimationSystemHandle system = FindResource("animation_system_file"_name)) {
    SetAnimationSystem(system);
  } else if (mesh && SkeletonResourceOf(*mesh)) {
    // Even without an animation system the mesh gets its skeleton, only no controller to pose it.
    EnsureSkinning(*mesh);
  }
}

void GCAnimationSkeleton::SetAnimationSystem(AnimationSystemHandle system) {
  RenderMeshInstance* mesh = owner->MeshInstance();
  // PrepareForSystem is called before the mesh is tested, so a changed system destroys the old
  // controller even when there is no mesh to build a new one for.
  if (!PrepareForSystem(system) || !mesh) return;
  EnsureSkinning(*mesh);
  CreateController(SkeletonResourceOf(*mesh).Get(), system, nullptr);
}

void GCAnimationSkeleton::EnsureSkinning(RenderMeshInstance& mesh) {
  if (mesh.skeleton) return;
  mesh.AttachSkinning(SkeletonResourceOf(mesh));
  // bones.front() needs at least one bone, hence the count test.
  if (mesh.skeleton && mesh.skeleton->boneCount > 0) mesh.skeleton->bones.front().AttachTo(owner->node);
}

void GCAnimationSkeleton::Update() {
  if (!controller || !owner->MeshInstance()) return;
  Skeleton* skeleton = MeshSkeleton();
  // The counter has yet to advance: if it stands at 41, this passes 42, and ApplyProperties passes
  // 42 too once it has advanced. The equal numbers mark both calls as one frame.
  controller->Evaluate(skeleton, rootMotion, DeviceFrame() + 1, nullptr);

  SceneNode* node = MovedNode();
  if (!skeleton || !node) return;
  // An inheriting node takes the motion in its local transform, any other node in its world
  // transform.
  if (node->Inherits()) {
    node->SetLocalTransform(Compose(node->GetLocalTransform(), skeleton->root.local));
  } else {
    node->SetWorldTransform(Compose(node->GetWorldTransform(), skeleton->root.local));
  }
}

void GCAnimationSkeleton::ApplyProperties() {
  if (!controller || !owner->MeshInstance()) return;
  controller->Evaluate(nullptr, false, DeviceFrame(), owner->MaterialTargets());
}

const Transform& GCAnimationSkeleton::GetRootTransform() const {
  const Skeleton* skeleton = MeshSkeleton();
  return controller && rootMotion && skeleton ? skeleton->root.local : Transform::Neutral;
}

Transform GCAnimationSkeleton::GetRootBoneTransform() const {
  const Skeleton* skeleton = boundsFollowRoot ? MeshSkeleton() : nullptr;
  return skeleton ? skeleton->GetRootBoneTransform() : Transform::Neutral;
}

Skeleton* GCAnimationSkeleton::MeshSkeleton() const {
  const RenderMeshInstance* mesh = owner->MeshInstance();
  return mesh ? mesh->skeleton.get() : nullptr;
}

}  // namespace Tresk
