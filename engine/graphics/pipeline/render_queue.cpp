/*
 * Turns a mesh operation into queue entries, one for each drawable sub-mesh of the chosen level of
 * detail, filed under the layer of its material. An entry points back to the operation, which must
 * therefore outlive it.
 */
#include "engine/graphics/pipeline/render_queue.h"

#include "engine/graphics/geometry/geometry_data.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/material/skinning_palette.h"
#include "engine/graphics/pipeline/render_operation.h"
#include "engine/graphics/pipeline/render_view.h"

namespace Tresk {

void RenderQueue::QueueMeshOperation(RenderOperationMesh& operation, const RenderView& view) {
  RenderMeshInstance* instance = operation.meshInstance;
  if (!instance || operation.lod >= instance->lods.Size()) return;
  if (instance->palette) instance->palette->Update();

  // The depth is taken once, at the instance's depth point, so all sub-meshes of one mesh get the
  // same sort key.
  const float depth = view.DepthOf(TransformPoint(operation.world, instance->depthPoint));
  for (const SubMeshInstance& subMesh : instance->lods[operation.lod]) {
    RenderMaterial* material = subMesh.materials.Current();
    // The layer indexes the array of lists below, so one past its end has to be skipped.
    if (!subMesh.visible || !material || material->layer >= lists.size()) continue;

    GeometryData& geometry = subMesh.DrawnGeometry();
    lists[material->layer].PushBack({
        .operation = &operation,
        .material = material,
        .geometry = &geometry,
        .deformer = subMesh.deformer.get(),
        .vertexCount = geometry.vertexCount,
        .primitiveCount = geometry.primitiveCount,
        .depth = depth,
        .colorScale = view.colorScale * subMesh.colorScale,
        .colorBias = view.colorBias + subMesh.colorBias,
    });
  }
}

}  // namespace Tresk
