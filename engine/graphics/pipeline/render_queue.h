#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/math/color.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/names/interned_string.h"
#include "engine/resource/records/render_material_resource.h"

namespace Tresk {

class Deformer;
class GeometryData;
class RenderMaterial;
class RenderView;
struct RenderOperation;
struct RenderOperationMesh;

/// One draw of one frame. It owns nothing.
struct RenderQueueEntry {
  RenderOperation* operation = nullptr;
  RenderMaterial* material = nullptr;
  GeometryData* geometry = nullptr;
  Deformer* deformer = nullptr;
  uint32_t baseVertex = 0;
  uint32_t vertexCount = 0;
  uint32_t startIndex = 0;
  uint32_t primitiveCount = 0;
  float depth = 0;  ///< Larger is nearer the camera.
  Color colorScale{};
  Color colorBias{};

  /// Written when the entry is put into a bucket.
  NameView drawTechnique{};
  bool depthWrite = false;
};

/// The entries of one layer.
class RenderQueueList : public Array<RenderQueueEntry> {
 public:
  RenderQueueList() : Array(Pools::graphic, kGrowBy) {}

  /// Appends a blank entry and returns its index.
  size_t Push() { return PushBack({}); }

 private:
  static constexpr uint32_t kGrowBy = 100;
};

/// The draws that a view found for this frame, filed by the layer of their material.
class RenderQueue {
 public:
  explicit RenderQueue(std::string_view queueName) : name(queueName) {}

  /// Files one entry for each visible sub-mesh of the operation's level of detail.
  void QueueMeshOperation(RenderOperationMesh& operation, const RenderView& view);

  void Clear() {
    for (RenderQueueList& list : lists) list.Clear();
  }

  const InternedString name;
  std::array<RenderQueueList, kMaterialLayerCount> lists;
};

}  // namespace Tresk
