#pragma once

#include <span>

#include "engine/graphics/device/descriptors.h"

namespace Tresk {

class DynamicGeometry;
struct MeshGeometry;

/// How the vertices or indices of a DynamicGeometry form primitives.
enum class DynamicPrimitive : uint32_t { TriangleList = 3, TriangleStrip = 4, Quads = 5 };

/// The drawable unit of a mesh. It must not outlive the records or the dynamic geometry it was made from.
class GeometryData {
 public:
  enum class Kind : uint8_t { Mesh, Dynamic, MeshWithStream, Stream };

  static PoolPtr<GeometryData> InitFromMeshGeometry(const MeshGeometry& mesh);
  /// `second` gives the declaration and the vertices of stream 1.
  static PoolPtr<GeometryData> InitFromMeshGeometryWithStream(const MeshGeometry& mesh,
                                                              const MeshGeometry& second);
  /// A triangle list in a vertex buffer of its own, without indices.
  static PoolPtr<GeometryData> CreateStream(uint32_t stride, std::span<const VertexElement> elements,
                                            uint32_t vertexCount);
  static PoolPtr<GeometryData> CreateQuadList(const DynamicGeometry& geometry);

  /// The primitives that `count` vertices or indices make.
  static uint32_t PrimitiveCount(DynamicPrimitive kind, uint32_t count);

  /// Draws with the effect pass that is open. Dynamic geometry ignores the arguments and draws all its sets.
  void Draw(uint32_t startIndex, uint32_t baseVertex, uint32_t primitives) const;

  Kind kind = Kind::Mesh;
  const MeshGeometry* source = nullptr;  ///< Of the two mesh kinds.
  const DynamicGeometry* dynamicGeometry = nullptr;
  PrimitiveType primitiveType = PrimitiveType::TriangleList;
  uint32_t elementCount = 0;
  uint32_t stride = 0;
  uint32_t vertexCount = 0;
  uint32_t indexCount = 0;
  uint32_t primitiveCount = 0;
  const VertexDeclDesc* declaration = nullptr;
  const VertexBufferDesc* vertexBuffer = nullptr;
  const VertexBufferDesc* secondStream = nullptr;
  uint32_t secondStride = 0;
  const IndexBufferDesc* indices = nullptr;

 private:
  void DrawSets() const;

  PoolPtr<VertexDeclDesc> ownDeclaration_;
  PoolPtr<VertexBufferDesc> ownVertices_;
  PoolPtr<IndexBufferDesc> ownIndices_;
};

}  // namespace Tresk
