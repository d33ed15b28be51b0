/*
 * Gives a game object its mesh and swaps it at run time. Each way of setting a mesh ends in
 * ClearMesh(), which unbinds what depends on the old instance, and then ShowInstance(), which
 * installs the new one and prepares its materials.
 */
#include "engine/scene/components/gc_render.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/core/names/well_known_names.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene.h"

namespace Tresk {

GCRender::GCRender(const ComponentDescription* description, GameObject& owningObject, std::string_view name)
    : GameComponent(description, owningObject, name) {
  SetMesh(FindResource("render_mesh_file"_name));
}

GCRender::~GCRender() { ClearMesh(); }

void GCRender::SetMesh(MeshHandle mesh) {
  // Setting the mesh that is already shown changes nothing, so the owner's skeleton controller
  // survives.
  if (Shows(mesh)) return;
  ClearMesh();
  if (mesh) ShowInstance(RenderMeshInstance::Create(mesh));
}

void GCRender::SetDynamicMesh(DynamicGeometry& geometry, MaterialHandle material) {
  SetMeshInstance(RenderMeshInstance::CreateDynamic(geometry, material));
}

void GCRender::SetMeshInstance(PoolPtr<RenderMeshInstance> instance) {
  ClearMesh();
  if (instance) ShowInstance(std::move(instance));
}

void GCRender::RefreshMaterials() {
  ForEachMaterial([](const SubMeshInstance&, RenderMaterial& material) { material.ResetOverrides(); });
}

void GCRender::ClearMesh() {
  if (!meshInstance) return;
  // The controller and the scene's sequences let go of the old skeleton first, because
  // ReplaceInstance() gives up the instance that holds it.
  if (owner->skeleton) owner->skeleton->SetAnimationSystem(nullptr);
  owner->scene->ForgetSequenceSkeleton(meshInstance->skeleton.get());
  ReplaceInstance(nullptr);
}

void GCRender::ShowInstance(PoolPtr<RenderMeshInstance> instance) {
  ReplaceInstance(std::move(instance));
  ForEachMaterial([](const SubMeshInstance&, RenderMaterial& material) { material.EnsureOverrides(); });
}

}  // namespace Tresk
