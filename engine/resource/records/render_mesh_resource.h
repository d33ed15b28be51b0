#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math/vector.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

struct IndexBufferDesc;
struct VertexBufferDesc;
struct VertexDeclDesc;

/// The buffers of one sub-mesh. Elements lie within the stride, indices below the vertex count, and the
/// primitives within the indices (or the vertices, where there are none).
struct MeshGeometry {
  uint32_t elementCount = 0;  ///< Counts the end marker.
  VertexDeclDesc* declaration = nullptr;
  uint32_t stride = 0;
  uint32_t vertexCount = 0;
  VertexBufferDesc* vertexBuffer = nullptr;
  uint32_t indexCount = 0;
  IndexBufferDesc* indexBuffer = nullptr;  ///< Null for geometry without indices.
  uint32_t primitiveType = 0;              ///< The stored code: 4 is a triangle list, 5 a strip.
  uint32_t primitiveCount = 0;
  bool skinned = false;
  uint32_t influenceCount = 0;  ///< Bones per vertex of skinned geometry, at most 4.
};

struct SubMeshDefinition {
  MeshGeometry geometry{};
  /// A material that is missing from the package is a null handle.
  std::span<const MaterialHandle> materials{};
};

struct MeshLod {
  std::span<const SubMeshDefinition> subMeshes{};
};

/// Bounds are in object space.
struct RenderMeshResource {
  std::string_view entryName{};
  std::span<const MeshLod> lods{};
  Vector3 sphereCenter{};
  float sphereRadius = 0;
  Vector3 boxCenter{};
  Vector3 boxHalfExtents{};
  SkeletonHandle skeleton{};
};

}  // namespace Tresk
