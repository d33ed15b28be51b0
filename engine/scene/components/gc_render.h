#pragma once

#include "engine/scene/components/game_component.h"
#include "engine/scene/objects/scene_mesh.h"

namespace Tresk {

class DynamicGeometry;

/// The mesh of a game object, at first the one that its "render_mesh_file" property names.
class GCRender : public GameComponent, public SceneMesh {
 public:
  GCRender(const ComponentDescription* description, GameObject& owningObject, std::string_view name);
  ~GCRender() override;

  /// Another mesh, or none, also destroys the owner's skeleton controller, which was bound to the old one.
  void SetMesh(MeshHandle mesh);
  /// Shows geometry that the caller fills and keeps alive.
  void SetDynamicMesh(DynamicGeometry& geometry, MaterialHandle material);
  /// Shows an instance that the caller has put together, or nothing.
  void SetMeshInstance(PoolPtr<RenderMeshInstance> instance);
  /// Gives every material the property values of its resource again.
  void RefreshMaterials();

 private:
  void ClearMesh();
  void ShowInstance(PoolPtr<RenderMeshInstance> instance);
};

}  // namespace Tresk
