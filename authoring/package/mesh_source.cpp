/*
 * Builds vertex and index data from plain vertices and writes meshes as nested records. LayOut
 * declares the vertex elements and WriteVertex emits the matching bytes, both steered by the same
 * VertexParts, so the two must change together. WriteEntry then stores the levels of detail, down
 * through submeshes to geometry and materials, followed by the bounds and the skeleton. Bounds
 * that the source lacks are measured from the stored vertex bytes, which also covers geometry that
 * was filled in by hand.
 */
#include "authoring/package/mesh_source.h"

#include <algorithm>

#include "authoring/package/entry_writers.h"
#include "engine/core/byte_reader.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;
using Tresk::Vector3;
using Tresk::VertexElement;
using Tresk::VertexElementType;
using Tresk::VertexUsage;

// The stride so far is the new element's offset, so elements are packed without gaps in the order
// of the calls.
void AddElement(GeometrySource& geometry, VertexElementType type, VertexUsage usage, uint8_t usageIndex = 0) {
  geometry.elements.push_back(
      MakeVertexElement(static_cast<uint16_t>(geometry.stride), type, usage, usageIndex));
  geometry.stride += VertexElementSize(type);
}

// The order and conditions here must mirror WriteVertex. With the default parts, position lies at
// 0, normal at 12, colour at 24 and uv at 28, for a stride of 36 bytes.
GeometrySource LayOut(const VertexParts& parts) {
  GeometrySource geometry{.influenceCount = parts.influenceCount};
  AddElement(geometry, VertexElementType::Float3, VertexUsage::Position);
  if (parts.normal) AddElement(geometry, VertexElementType::Float3, VertexUsage::Normal);
  if (parts.color) AddElement(geometry, VertexElementType::Color, VertexUsage::Color);
  if (parts.uv) AddElement(geometry, VertexElementType::Float2, VertexUsage::TexCoord);
  if (parts.uv2) AddElement(geometry, VertexElementType::Float2, VertexUsage::TexCoord, 1);
  if (parts.influenceCount > 0) {
    AddElement(geometry, VertexElementType::UByte4, VertexUsage::BlendIndices);
    AddElement(geometry, VertexElementType::Float4, VertexUsage::BlendWeight);
  }
  return geometry;
}

void WriteVertex(ByteWriter& bytes, const MeshVertex& vertex, const VertexParts& parts) {
  const auto floats = [&bytes](std::initializer_list<float> values) {
    for (const float value : values) bytes.WriteF32(value);
  };
  floats({vertex.position.x, vertex.position.y, vertex.position.z});
  if (parts.normal) floats({vertex.normal.x, vertex.normal.y, vertex.normal.z});
  if (parts.color) bytes.WriteU32(PackArgb(vertex.color));
  if (parts.uv) floats({vertex.uv.x, vertex.uv.y});
  if (parts.uv2) floats({vertex.uv2.x, vertex.uv2.y});
  // All four bones and weights are stored whatever the influence count, because LayOut declares
  // UByte4 and Float4 for any skinned vertex.
  if (parts.influenceCount > 0) {
    bytes.WriteBytes(vertex.bones);
    for (const float weight : vertex.weights) bytes.WriteF32(weight);
  }
}

// A zero stride counts as no vertices, which avoids a division by zero. Bytes that do not fill a
// whole vertex are not counted.
size_t VertexCount(const GeometrySource& geometry) {
  return geometry.stride > 0 ? geometry.vertices.size() / geometry.stride : 0;
}

// An explicit count wins. Otherwise the count comes from the indices, or from the vertices if
// there are none; a type without a host equivalent is counted as points.
size_t PrimitiveCount(const GeometrySource& geometry) {
  if (geometry.primitiveCount) return *geometry.primitiveCount;
  return Host::PrimitivesInElements(
      ToHostPrimitive(geometry.primitiveType).value_or(Host::Primitive::Points),
      geometry.indices.empty() ? VertexCount(geometry) : geometry.indices.size());
}

// Reads positions back from the packed bytes, so the position element must be stored as three
// floats. Geometry without such an element adds nothing.
void AppendPositions(const GeometrySource& geometry, std::vector<Vector3>& positions) {
  const auto position = std::ranges::find(geometry.elements, VertexUsage::Position, &VertexElement::usage);
  if (position == geometry.elements.end()) return;
  Tresk::ByteReader vertices(geometry.vertices);
  for (size_t i = 0; i < VertexCount(geometry); ++i) {
    vertices.Seek(i * geometry.stride + position->offset);
    // Braces evaluate their items from left to right, which keeps the three reads in x, y, z
    // order; function arguments would not guarantee that.
    positions.push_back({vertices.ReadF32(), vertices.ReadF32(), vertices.ReadF32()});
  }
}

// Centres the sphere on the box and takes the farthest vertex as its radius. A 1 by 1 quad gives
// centre 0, half extents (0.5, 0.5, 0) and a radius of about 0.707. Without any positions, all
// bounds are zero.
MeshBounds Measure(const std::vector<SubMeshSource>& subMeshes) {
  std::vector<Vector3> positions;
  for (const SubMeshSource& subMesh : subMeshes) AppendPositions(subMesh.geometry, positions);
  if (positions.empty()) return {};

  Vector3 low = positions.front();
  Vector3 high = low;
  for (const Vector3& position : positions) {
    low = Min(low, position);
    high = Max(high, position);
  }
  const Vector3 center = (low + high) / 2;
  float radius = 0;
  for (const Vector3& position : positions) radius = std::max(radius, Distance(center, position));
  return {center, radius, center, high - center};
}

// Takes a copy so that the end marker can be appended without touching the source. The stored
// count includes the marker: four elements give a count of 5.
void WriteElements(RecordWriter& record, std::vector<VertexElement> elements) {
  elements.push_back(Tresk::kVertexElementsEnd);
  ByteWriter bytes;
  for (const VertexElement& element : elements) {
    bytes.WriteU16(element.stream);
    bytes.WriteU16(element.offset);
    bytes.WriteU8(static_cast<uint8_t>(element.type));
    bytes.WriteU8(element.method);
    bytes.WriteU8(static_cast<uint8_t>(element.usage));
    bytes.WriteU8(element.usageIndex);
  }
  record.Count(elements.size());
  record.Data(bytes.Contents());
}

// The number of indices, not their values, decides between 16 and 32 bits. In a short list, an
// index above 65535 is reported as a problem and stored as its low 16 bits.
void WriteIndices(RecordWriter& record, const std::vector<uint32_t>& indices) {
  record.Count(indices.size());
  // Besides marking the data as absent, returning here keeps std::ranges::max from being called on
  // an empty range.
  if (indices.empty()) return record.Absent();

  const bool isLong = indices.size() > kMaxShortIndexCount;
  if (!isLong && std::ranges::max(indices) > UINT16_MAX) record.Problem("an index does not fit its 16 bits");
  ByteWriter bytes;
  for (const uint32_t index : indices)
    isLong ? bytes.WriteU32(index) : bytes.WriteU16(static_cast<uint16_t>(index));
  record.Data(bytes.Contents());
}

// The writer is taken by value because Follow returns a temporary, which a non-const reference
// cannot bind to.
void WriteGeometry(RecordWriter record, const GeometrySource& geometry) {
  WriteElements(record, geometry.elements);
  record.U32(geometry.stride);
  record.Count(VertexCount(geometry));
  record.Data(geometry.vertices);
  WriteIndices(record, geometry.indices);
  record.Enum(geometry.primitiveType);
  record.Count(PrimitiveCount(geometry));
  record.Bool(geometry.managed);
  record.SkipWords(1);
  record.Bool(geometry.influenceCount > 0);
  record.U32(geometry.influenceCount);
}

void WriteSubMesh(RecordWriter& record, const SubMeshSource& subMesh) {
  WriteGeometry(record.Follow(kGeometrySize), subMesh.geometry);
  record.FollowList().List(subMesh.materials, kWordSize,
                           [](RecordWriter& stored, const std::string& material) {
                             stored.RecordReference(material, Tresk::ResourceType::RenderMaterial);
                           });
}

}  // namespace

GeometrySource GeometrySource::FromVertices(std::span<const MeshVertex> vertices,
                                            std::vector<uint32_t> indices, const VertexParts& parts) {
  ByteWriter bytes;
  for (const MeshVertex& vertex : vertices) WriteVertex(bytes, vertex, parts);
  GeometrySource geometry = LayOut(parts);
  geometry.vertices = bytes.Take();
  geometry.indices = std::move(indices);
  return geometry;
}

GeometrySource GeometrySource::Quad(float width, float height, const VertexParts& parts) {
  std::vector<MeshVertex> corners;
  // The uv runs from the top left, so y is flipped: uv (0, 1) becomes the corner (-width / 2,
  // -height / 2). The corners go round from there, and both triangles share the diagonal from
  // corner 0 to corner 2.
  for (const Tresk::Vector2 uv : {Tresk::Vector2{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
    corners.push_back({.position = {(uv.x - 0.5f) * width, (0.5f - uv.y) * height, 0},
                       .normal = Vector3::UnitZ,
                       .uv = uv,
                       .uv2 = uv});
  }
  return FromVertices(corners, {0, 1, 2, 0, 2, 3}, parts);
}

void WriteEntry(EntryParts& entry, const MeshSource& source) {
  // Holds views into the source rather than copies, with the first level of detail in front.
  std::vector<std::span<const SubMeshSource>> lods = {source.subMeshes};
  lods.insert(lods.end(), source.lowerLods.begin(), source.lowerLods.end());
  const MeshBounds bounds = source.bounds ? *source.bounds : Measure(source.subMeshes);

  RecordWriter record(entry, kMeshSize);
  record.SkipWords(1);
  record.List(lods, kListSize, [](RecordWriter& lod, std::span<const SubMeshSource> subMeshes) {
    lod.List(subMeshes, kSubMeshSize, WriteSubMesh);
  });
  // The bounds have a fixed place in the record, so the writer jumps there instead of relying on
  // where the list left it.
  record.SkipTo(kMeshBoundsOffset);
  record.Floats3(bounds.sphereCenter);
  record.F32(bounds.sphereRadius);
  record.PaddedVector(bounds.boxCenter);
  record.PaddedVector(bounds.boxHalfExtents);
  record.Reference(source.skeleton, Tresk::ResourceType::Skeleton);
}

}  // namespace Authoring
