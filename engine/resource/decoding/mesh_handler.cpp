/*
 * Decodes a mesh as nested lists: levels of detail, their sub-meshes, and for each sub-mesh one
 * geometry and its materials. DecodeGeometry reads and checks the vertex layout, vertices, indices
 * and primitives in stored order, gathering in GeometryContents what the device objects need.
 * CreateGeometry runs last and only if the entry has no damage so far, so that the device is not
 * given contents that failed a check.
 */
#include <algorithm>

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/device_lost_manager.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/render_mesh_resource.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

constexpr uint32_t kMaxInfluenceCount = 4;

/// What the device objects of one geometry are made from.
struct GeometryContents {
  Array<VertexElement> elements;
  std::span<const uint8_t> vertices{};
  // No value means that the geometry is drawn without indices, which differs from an index list
  // that is present but empty.
  std::optional<std::span<const uint8_t>> indices{};
  bool managed = false;
};

// Both the width in which stored indices are read and the format of the index buffer come from
// this one answer. If they were decided apart, the buffer could interpret its bytes in the wrong
// width.
bool HasLongIndices(const MeshGeometry& geometry) { return geometry.indexCount > kMaxShortIndexCount; }

Array<VertexElement> DecodeElements(RecordReader& record, uint32_t count) {
  ByteReader stored(record.Bytes(PackageArea::Data, record.U32(), count * kVertexElementSize));
  Array<VertexElement> elements;
  // Sized by the bytes obtained, not by the stored count: after damage there are no bytes and so
  // no elements.
  elements.Resize(stored.Size() / kVertexElementSize);
  for (VertexElement& element : elements) {
    element = {.stream = stored.ReadU16(),
               .offset = stored.ReadU16(),
               .type = VertexElementType{stored.ReadU8()},
               .method = stored.ReadU8(),
               .usage = VertexUsage{stored.ReadU8()},
               .usageIndex = stored.ReadU8()};
  }
  return elements;
}

// Elements are checked only up to the end marker; what follows it is not looked at. Each must
// belong to stream 0, have a type with a known size, and end within the stride: 12 bytes at offset
// 24 need a stride of at least 36.
void CheckElements(const RecordReader& record, std::span<const VertexElement> elements, uint32_t stride) {
  const auto end = std::ranges::find_if(elements, &VertexElement::IsEnd);
  record.Check(end != elements.end(), "the vertex elements have no end marker");
  const auto fits = [stride](const VertexElement& element) {
    const uint32_t size = VertexElementSize(element.type);
    return element.stream == 0 && size > 0 && element.offset + size <= stride;
  };
  record.Check(std::all_of(elements.begin(), end, fits), "a vertex element lies outside the vertex");
}

// With 4 vertices, index 3 passes and 4 fails. An empty list passes whatever the limit.
template <class Index>
bool AreIndicesBelow(std::span<const uint8_t> indices, uint32_t limit) {
  for (ByteReader reader(indices); reader.Remaining() > 0;) {
    if (reader.Read<Index>() >= limit) return false;
  }
  return true;
}

std::span<const uint8_t> DecodeIndices(RecordReader& record, const MeshGeometry& geometry) {
  const bool isLong = HasLongIndices(geometry);
  const std::span<const uint8_t> indices = record.Bytes(
      PackageArea::Data, record.U32(), geometry.indexCount * (isLong ? sizeof(uint32_t) : sizeof(uint16_t)));
  record.Check(isLong ? AreIndicesBelow<uint32_t>(indices, geometry.vertexCount)
                      : AreIndicesBelow<uint16_t>(indices, geometry.vertexCount),
               "an index names no vertex");
  return indices;
}

// The limit counts the elements that primitives are assembled from. With 36 indices into 24
// vertices it is 36, because indices may repeat a vertex; without indices it is the 24 vertices
// themselves. An unknown type ends the function early, as the limit cannot be worked out without a
// primitive.
void DecodePrimitives(RecordReader& record, MeshGeometry& geometry, uint32_t availableVertices) {
  geometry.primitiveType = record.U32();
  const std::optional<Host::Primitive> primitive = ToHostPrimitive(PrimitiveType{geometry.primitiveType});
  if (!record.Check(primitive.has_value(), "a primitive type is unknown")) return;
  geometry.primitiveCount = record.U32();
  record.Check(geometry.primitiveCount <= Host::PrimitivesInElements(*primitive, availableVertices),
               "there are too few vertices for the primitives");
}

// Each description is adopted by the ledger as soon as it is made; the geometry only refers to it.
// Without indices, the index buffer keeps its default.
void CreateGeometry(PackageLedger& ledger, MeshGeometry& geometry, const GeometryContents& contents) {
  const auto buffer = [&contents](std::span<const uint8_t> data) {
    return BufferContents{.length = data.size(),
                          .pool = contents.managed ? DevicePool::Managed : DevicePool::Default,
                          .usage = contents.managed ? DeviceUsage::Static : DeviceUsage::Dynamic,
                          .data = data};
  };
  DeviceLostManager& device = *GraphicGlobals::device->lostManager;
  geometry.declaration = ledger.Adopt(device.NewVertexDeclDesc(contents.elements));
  geometry.vertexBuffer = ledger.Adopt(device.NewVertexBufferDesc(buffer(contents.vertices)));
  if (!contents.indices) return;
  const IndexFormat format = HasLongIndices(geometry) ? IndexFormat::Index32 : IndexFormat::Index16;
  geometry.indexBuffer = ledger.Adopt(device.NewIndexBufferDesc(format, buffer(*contents.indices)));
}

MeshGeometry DecodeGeometry(RecordReader record) {
  MeshGeometry geometry{.elementCount = record.U32()};
  GeometryContents contents{.elements = DecodeElements(record, geometry.elementCount)};
  geometry.stride = record.U32();
  CheckElements(record, contents.elements, geometry.stride);
  geometry.vertexCount = record.U32();
  // Widened before multiplying: 65536 vertices with a stride of 65536 would wrap to 0 in 32 bits,
  // and the range check would then pass for a size that is far too small.
  contents.vertices =
      record.Bytes(PackageArea::Data, record.U32(), uint64_t{geometry.vertexCount} * geometry.stride);

  geometry.indexCount = record.U32();
  if (record.HasOffset()) {
    contents.indices = DecodeIndices(record, geometry);
  } else {
    // A count may be stored even though the indices are absent. It is cleared so that the geometry
    // does not claim indices it lacks. HasOffset has already consumed the absent field, so the
    // primitive type comes next in either case.
    geometry.indexCount = 0;
  }
  DecodePrimitives(record, geometry, contents.indices ? geometry.indexCount : geometry.vertexCount);

  contents.managed = record.Bool();
  record.SkipTo(kGeometrySkinnedOffset);
  geometry.skinned = record.Bool();
  geometry.influenceCount = record.U32();
  // The influence count matters only for skinned geometry, so other geometry may store any number
  // here.
  record.Check(!geometry.skinned || geometry.influenceCount <= kMaxInfluenceCount,
               "a vertex has too many bones");
  if (record.Ok()) CreateGeometry(record.Ledger(), geometry, contents);
  return geometry;
}

SubMeshDefinition DecodeSubMesh(RecordReader& record) {
  return {.geometry = DecodeGeometry(record.Follow(kGeometrySize)),
          .materials = record.FollowList().List(kWordSize, [](RecordReader& material) {
            // The names of these materials lie in the record area, while references elsewhere in a
            // mesh use the data area by default.
            return material.Reference<MaterialHandle>(PackageArea::Record);
          })};
}

MeshLod DecodeLod(RecordReader& record) { return {record.List(kSubMeshSize, DecodeSubMesh)}; }

}  // namespace

ResourceSlot MeshHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kMeshSize);
  RenderMeshResource mesh{.entryName = record.EntryName(), .lods = record.List(kListSize, DecodeLod)};
  record.SkipTo(kMeshBoundsOffset);
  mesh.sphereCenter = record.Floats3();
  mesh.sphereRadius = record.F32();
  mesh.boxCenter = record.PaddedVector();
  mesh.boxHalfExtents = record.PaddedVector();
  // A mesh may do without a skeleton: an absent reference gives a null handle and no damage.
  mesh.skeleton = record.Reference<SkeletonHandle>();
  return MeshHandle::MakeSlot(entry.Ledger().Keep(mesh));
}

}  // namespace Tresk
