/*
 * Holds one mesh instance and turns it into render and shadow operations. ReplaceInstance() swaps
 * the instance and rebuilds the material names, while the collect calls fill an operation through
 * Prepare() and append it to the caller's list. An operation is acquired on first use, refilled by
 * later collects and held until it is released or the mesh is destroyed.
 */
#include "engine/scene/objects/scene_mesh.h"

#include "engine/core/text_format.h"
#include "engine/graphics/pipeline/render_operation.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/visibility/visibility_grid.h"
#include "engine/scene/scene_node.h"

namespace Tresk {
namespace {

void Release(RenderOperationMesh*& operation) {
  // The slot is nulled as its operation is released, so a second call does nothing and the next
  // collect acquires a new one.
  if (operation) std::exchange(operation, nullptr)->Release();
}

}  // namespace

SceneMesh::SceneMesh() = default;

// This body runs before the members are destroyed, so the operations, which hold a raw pointer to
// the instance, are given back first.
SceneMesh::~SceneMesh() {
  ReleaseRenderOperation();
  ReleaseShadowOperationPair();
}

bool SceneMesh::Shows(MeshHandle mesh) const {
  return mesh && meshInstance && meshInstance->mesh.Get() == mesh.Get();
}

void SceneMesh::ReplaceInstance(PoolPtr<RenderMeshInstance> instance) {
  // The entries point at the old instance's materials, so they are dropped before that instance
  // is.
  targets.Clear();
  meshInstance = std::move(instance);
  if (!meshInstance) return;
  for (size_t lod = 0; lod < meshInstance->lods.Size(); ++lod) {
    for (size_t subMesh = 0; subMesh < meshInstance->lods[lod].Size(); ++subMesh) {
      const MaterialArray& materials = meshInstance->lods[lod][subMesh].materials;
      for (size_t material = 0; material < materials.Size(); ++material) {
        char name[64];
        // The third material of the second sub-mesh at the first level becomes "mesh_0_1_2".
        FormatString(name, "mesh_%zu_%zu_%zu", lod, subMesh, material);
        targets.Add(name, materials[material]);
      }
    }
  }
}

const SubMeshInstance* SceneMesh::FirstSubMesh() const {
  if (!meshInstance || meshInstance->lods.Empty() || meshInstance->lods.Front().Empty()) return nullptr;
  return &meshInstance->lods.Front().Front();
}

void SceneMesh::SetMeshColorScale(const Color& scale) {
  if (meshInstance) meshInstance->SetColorScale(scale);
}

const Color& SceneMesh::MeshColorScale() const {
  // The setter addresses the whole instance, but the value read back is the first sub-mesh's, or
  // neutral when there is none.
  const SubMeshInstance* first = FirstSubMesh();
  return first ? first->colorScale : SceneObject::kNeutralColorScale;
}

void SceneMesh::SetMeshColorBias(const Color& bias) {
  if (meshInstance) meshInstance->SetColorBias(bias);
}

const Color& SceneMesh::MeshColorBias() const {
  const SubMeshInstance* first = FirstSubMesh();
  return first ? first->colorBias : SceneObject::kNeutralColorBias;
}

RenderOperationMesh* SceneMesh::Prepare(RenderOperationMesh*& kept, SceneObject& object,
                                        RenderPipeline& pipeline) {
  // An operation acquired earlier stays in its slot here, although the caller appends nothing.
  if (!meshInstance || !object.node) return nullptr;
  if (!kept) kept = &pipeline.AcquireMeshOperation();
  // Written again at every collect, because the node may have moved or the instance may have been
  // replaced since the last one.
  kept->world = object.node->GetWorldMatrix();
  kept->winding = Host::CullMode::Clockwise;
  kept->meshInstance = meshInstance.get();
  kept->lod = 0;
  return kept;
}

void SceneMesh::CollectRenderOperation(SceneObject& object, RenderPipeline& pipeline,
                                       Array<RenderOperation*>& list) {
  RenderOperationMesh* operation = Prepare(renderOperation, object, pipeline);
  if (!operation) return;
  operation->fogEnabled = object.HasFlag(ObjectOption10);
  operation->receiveShadows = object.HasFlag(ObjectOption9);
  list.PushBack(operation);
}

void SceneMesh::CollectShadowOperation(SceneObject& object, RenderPipeline& pipeline,
                                       Array<RenderOperation*>& list, int variant) {
  // The variant indexes the two slots directly, so it must be 0 or 1. Each variant keeps an
  // operation of its own.
  RenderOperationMesh* operation = Prepare(shadowOperations[variant], object, pipeline);
  if (!operation) return;
  operation->fogEnabled = false;
  operation->receiveShadows = false;
  list.PushBack(operation);
}

void SceneMesh::ReleaseRenderOperation() { Release(renderOperation); }

void SceneMesh::ReleaseShadowOperationPair() {
  for (RenderOperationMesh*& operation : shadowOperations) Release(operation);
}

}  // namespace Tresk
