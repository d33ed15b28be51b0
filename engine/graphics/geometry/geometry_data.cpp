/*
 * Turns meshes, vertex streams and dynamic buffers into one drawable form and issues their draw
 * calls. The factories fill a flat set of borrowed pointers; objects that a geometry makes for
 * itself sit in its own members, with the borrowed pointers aimed at them, so drawing reads the
 * same fields either way. Draw passes those fields to Submit, while dynamic geometry goes through
 * DrawSets, which looks up the current buffers at each draw. Submit sets the declaration before it
 * draws.
 */
#include "engine/graphics/geometry/geometry_data.h"

#include <algorithm>

#include "engine/core/byte_view.h"
#include "engine/core/memory/module_pools.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/geometry/geometry_buffers.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/dynamic_geometry.h"
#include "engine/resource/records/render_mesh_resource.h"

namespace Tresk {
namespace {

constexpr uint32_t kCornersPerQuad = 4;
constexpr uint32_t kVerticesThat16BitsReach = 0x10000;

// Reached through the global device, so CreateStream and the quad case of CreateQuadList need a
// live device; the mesh factories do not.
DeviceLostManager& LostManager() { return *GraphicGlobals::device->lostManager; }

// Splits each four-cornered quad into two triangles that share the diagonal from corner 0 to
// corner 2: quad 1 becomes 4, 5, 6, 4, 6, 7. Leftover vertices are dropped, so 10 vertices give 2
// quads and 12 indices. The cap of 0x10000 vertices stops at 16384 quads, whose last index, 65535,
// still fits in 16 bits.
Array<uint16_t> QuadIndices(uint32_t vertexCount) {
  const uint32_t quads = std::min(vertexCount, kVerticesThat16BitsReach) / kCornersPerQuad;
  Array<uint16_t> indices;
  indices.Reserve(quads * kVerticesPerQuad);
  for (uint32_t quad = 0; quad < quads; ++quad) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.PushBack(quad * kCornersPerQuad + corner);
  }
  return indices;
}

// A null descriptor gives a stream without a buffer, which is how geometry with one stream fills
// the second slot.
Host::VertexStream StreamOf(const VertexBufferDesc* desc, uint32_t stride) {
  return {desc ? desc->buffer->D3DObject() : nullptr, stride};
}

/// Draws nothing when the device refused one of the objects.
void Submit(PrimitiveType type, const VertexDeclDesc* declaration, const IndexBufferDesc* indices,
            Host::DrawCall call) {
  const std::optional<Host::Primitive> primitive = ToHostPrimitive(type);
  if (!primitive) return;
  call.primitive = *primitive;
  call.indices = indices ? indices->buffer->D3DObject() : nullptr;
  // Null indices also stand for a draw without an index buffer, so an indexed draw whose buffer
  // has no device object must stop here instead of passing for one.
  if (indices && !call.indices) return;
  if (declaration && GraphicGlobals::renderContext->SetDeclaration(*declaration)) {
    GraphicGlobals::device->gpu->Draw(call);
  }
}

}  // namespace

// Copies counts and pointers but no vertex data. The primitive type is cast unchecked; a code
// outside the enumeration is caught at draw time, when Submit finds no host primitive for it.
PoolPtr<GeometryData> GeometryData::InitFromMeshGeometry(const MeshGeometry& mesh) {
  auto geometry = MakePooled<GeometryData>(Pools::graphic);
  geometry->source = &mesh;
  geometry->primitiveType = static_cast<PrimitiveType>(mesh.primitiveType);
  geometry->elementCount = mesh.elementCount;
  geometry->stride = mesh.stride;
  geometry->vertexCount = mesh.vertexCount;
  geometry->indexCount = mesh.indexCount;
  geometry->primitiveCount = mesh.primitiveCount;
  geometry->declaration = mesh.declaration;
  geometry->vertexBuffer = mesh.vertexBuffer;
  geometry->indices = mesh.indexBuffer;
  return geometry;
}

PoolPtr<GeometryData> GeometryData::InitFromMeshGeometryWithStream(const MeshGeometry& mesh,
                                                                   const MeshGeometry& second) {
  auto geometry = InitFromMeshGeometry(mesh);
  // Too short a stream would have the mesh's indices read past its end.
  if (second.vertexCount < mesh.vertexCount) return geometry;
  // Reached only with a long enough second stream. Otherwise the result stays a plain mesh with
  // the mesh's own declaration, so declaration and second stream change together or not at all.
  geometry->kind = Kind::MeshWithStream;
  geometry->declaration = second.declaration;
  geometry->secondStream = second.vertexBuffer;
  geometry->secondStride = second.stride;
  return geometry;
}

PoolPtr<GeometryData> GeometryData::CreateStream(uint32_t stride, std::span<const VertexElement> elements,
                                                 uint32_t vertexCount) {
  auto geometry = MakePooled<GeometryData>(Pools::graphic);
  geometry->kind = Kind::Stream;
  geometry->elementCount = elements.size();
  geometry->stride = stride;
  geometry->vertexCount = vertexCount;
  geometry->ownDeclaration_ = LostManager().NewVertexDeclDesc(elements);
  // The count is widened before the multiplication, so the byte length is not computed in 32 bits.
  geometry->ownVertices_ = LostManager().NewVertexBufferDesc(
      {.length = size_t{vertexCount} * stride, .usage = DeviceUsage::Dynamic});
  geometry->declaration = geometry->ownDeclaration_.get();
  geometry->vertexBuffer = geometry->ownVertices_.get();
  return geometry;
}

// Accepts the other dynamic kinds too. Quads keep the default triangle list type, because they are
// drawn as two triangles each through the indices made below. The counts are copied once; DrawSets
// works from the buffers' own counts.
PoolPtr<GeometryData> GeometryData::CreateQuadList(const DynamicGeometry& dynamic) {
  auto geometry = MakePooled<GeometryData>(Pools::graphic);
  geometry->kind = Kind::Dynamic;
  geometry->dynamicGeometry = &dynamic;
  geometry->vertexCount = dynamic.vertexCount;
  geometry->indexCount = dynamic.indexCount;
  geometry->primitiveCount = dynamic.primitiveCount;
  if (dynamic.kind == DynamicPrimitive::TriangleStrip) geometry->primitiveType = PrimitiveType::TriangleStrip;
  if (dynamic.kind != DynamicPrimitive::Quads) return geometry;

  // Made once, for the vertex count that `dynamic` has now; vertex sets swapped in later share
  // these indices.
  const Array<uint16_t> quadIndices = QuadIndices(dynamic.vertexCount);
  const auto bytes = BytesOf(quadIndices);
  geometry->indexCount = quadIndices.Size();
  geometry->ownIndices_ = LostManager().NewIndexBufferDesc(
      IndexFormat::Index16, {bytes.size(), DevicePool::Default, DeviceUsage::Dynamic, bytes});
  geometry->indices = geometry->ownIndices_.get();
  return geometry;
}

// For quads `count` means vertices, not indices: 8 vertices are 2 quads, hence 4 triangles. A
// strip of 5 gives 3, and the test keeps counts below 2 from wrapping around. A list of 10 gives
// 3, ignoring the odd one.
uint32_t GeometryData::PrimitiveCount(DynamicPrimitive kind, uint32_t count) {
  switch (kind) {
    case DynamicPrimitive::Quads: return count / 2;
    case DynamicPrimitive::TriangleStrip: return count > 2 ? count - 2 : 0;
    case DynamicPrimitive::TriangleList: return count / 3;
  }
  return count;
}

void GeometryData::Draw(uint32_t startIndex, uint32_t baseVertex, uint32_t primitives) const {
  if (kind == Kind::Dynamic) return DrawSets();
  Submit(primitiveType, declaration, indices,
         {.streams = {StreamOf(vertexBuffer, stride), StreamOf(secondStream, secondStride)},
          .baseVertex = baseVertex,
          .startIndex = startIndex,
          .primitiveCount = primitives});
}

void GeometryData::DrawSets() const {
  for (size_t set = 0; set < dynamicGeometry->vertexSets.size(); ++set) {
    const DynamicVertexBuffer* vertexSet = dynamicGeometry->vertexSets[set];
    if (!vertexSet || vertexSet->vertexCount == 0) continue;

    // Generated quad indices take precedence over the set's own. With neither, the draw has no
    // indices and `count` below is in vertices, as PrimitiveCount expects for quads.
    const DynamicIndexBuffer* indexSet = indices ? nullptr : dynamicGeometry->indexSets[set];
    // The vertex count in use is a public field, so it is held to the buffer's capacity.
    const uint32_t count =
        indexSet ? indexSet->indexCount : std::min(vertexSet->vertexCount, vertexSet->capacity);
    const VertexBufferData& vertices = vertexSet->Data();
    Submit(primitiveType, vertices.declaration.get(), indexSet ? indexSet->Data().buffer.get() : indices,
           {.streams = {StreamOf(vertices.buffer.get(), vertices.stride)},
            .primitiveCount = PrimitiveCount(dynamicGeometry->kind, count)});
  }
}

}  // namespace Tresk
