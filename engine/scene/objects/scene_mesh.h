#pragma once

#include <array>

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/resource/resource_handle.h"
#include "engine/scene/objects/property_targets.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

struct RenderOperationMesh;
struct ZoneQueryCache;

/// What static objects and render components share: a mesh instance, the names of its materials and the
/// render operations that it keeps between frames. Everything here copes with having no mesh.
class SceneMesh {
 public:
  SceneMesh();
  ~SceneMesh();
  SceneMesh(const SceneMesh&) = delete;
  SceneMesh& operator=(const SceneMesh&) = delete;

  /// Whether the instance was made from this resource.
  bool Shows(MeshHandle mesh) const;

  void SetMeshColorScale(const Color& scale);
  const Color& MeshColorScale() const;
  void SetMeshColorBias(const Color& bias);
  const Color& MeshColorBias() const;

  /// Append an operation that draws the mesh on the node of `object`, with that object's options.
  void CollectRenderOperation(SceneObject& object, RenderPipeline& pipeline, Array<RenderOperation*>& list);
  void CollectShadowOperation(SceneObject& object, RenderPipeline& pipeline, Array<RenderOperation*>& list,
                              int variant);
  /// Give the operations back to the pipelines they came from.
  void ReleaseRenderOperation();
  void ReleaseShadowOperationPair();

  PoolPtr<RenderMeshInstance> meshInstance;
  RenderOperationMesh* renderOperation = nullptr;
  std::array<RenderOperationMesh*, 2> shadowOperations{};
  PoolPtr<ZoneQueryCache> visibilityData;  ///< Made by the first view that needs it.
  PropertyTargets targets;                 ///< "mesh_<level>_<sub-mesh>_<material>" for every material.

 protected:
  /// Takes the instance, which may be null, in place of the present one and names its materials.
  void ReplaceInstance(PoolPtr<RenderMeshInstance> instance);

  template <class Visit>
  void ForEachMaterial(Visit visit) const {
    if (!meshInstance) return;
    for (const RenderMeshInstance::Lod& lod : meshInstance->lods) {
      for (const SubMeshInstance& subMesh : lod) {
        for (const PoolPtr<RenderMaterial>& material : subMesh.materials) visit(subMesh, *material);
      }
    }
  }

 private:
  const SubMeshInstance* FirstSubMesh() const;
  RenderOperationMesh* Prepare(RenderOperationMesh*& kept, SceneObject& object, RenderPipeline& pipeline);
};

}  // namespace Tresk
