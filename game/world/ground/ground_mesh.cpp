/*
 * Keeps a quad for each ground cell in vertex buffers and draws chosen ones through index lists,
 * one list for each part of each band. Rebuild makes the buffers, and WriteQuad and then
 * UploadVertices fill in the quads. A new choice of cells goes through ClearCellLists, ListCell
 * and UploadCellLists, in that order. A quad's place follows from its cell, so the choice can
 * change without touching the vertices.
 */
#include "game/world/ground/ground_mesh.h"

#include <algorithm>

#include "engine/core/names/well_known_names.h"
#include "engine/scene/components/gc_render.h"
#include "game/framework/resources/assets.h"
#include "game/world/visuals/common_game_object.h"

using namespace Tresk::Literals;
using Tresk::VertexAttribute;

namespace {

constexpr uint32_t kVertexFormat = Tresk::kVertexPosition | Tresk::kVertexColor | Tresk::kVertexTexCoord0 |
                                   Tresk::kVertexTexCoord1 | Tresk::kVertexTexCoord2;
constexpr uint32_t kQuadVertexCount = std::tuple_size_v<GroundQuad>;
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr uint32_t kQuadIndexCount = std::size(kQuadIndices);
// 16-bit indices reach 65536 vertices, which is 16384 quads. The last index is then 16383 * 4 + 3
// = 65535.
constexpr int kMaxBandCells = (UINT16_MAX + 1) / kQuadVertexCount;

/// The renderer draws this layer of materials before the level's objects.
constexpr uint32_t kMaterialLayer = 4;
/// The ground chooses its visible cells itself, so its bounds hold everything.
constexpr float kBoundsRadius = 100000;

constexpr int kNoLayer = -1;

// With only `layer` set, the part shows one texture; with `baseLayer` too, `layer` is blended over
// it. With neither, only the material's render layer is set.
struct PartMaterial {
  int asset = Asset::kNone;
  int layer = kNoLayer;
  int baseLayer = kNoLayer;
};

/// By GroundPart.
constexpr PartMaterial kPartMaterials[kGroundPartCount] = {
    {Asset::kMaterialGroundSimple, 0},   {Asset::kMaterialGroundSimple, 1},
    {Asset::kMaterialGroundSimple, 2},   {Asset::kMaterialGroundSimple, kChasmLayer},
    {Asset::kMaterialGroundBlend, 2, 1}, {Asset::kMaterialGroundBlend, 2, 0},
    {Asset::kMaterialGroundBlend, 1, 0}, {Asset::kMaterialGroundInvalid},
};

void SetUpMaterial(Tresk::RenderMaterial& material, const PartMaterial& part,
                   const GroundTextures& textures) {
  material.layer = kMaterialLayer;
  if (part.layer == kNoLayer) return;
  material.SetTechnique("OPAQUE_VC"_name);
  material.SetTexture("diffuse_map"_name, textures.layers[part.layer].texture);
  if (part.baseLayer == kNoLayer) return;
  material.SetTexture(Tresk::InternedString("diffuse_map_2"), textures.layers[part.baseLayer].texture);
  // Layer 0 is never drawn over another, so the maps start at layer 1: layer 2 takes blendMaps[1].
  material.SetTexture(Tresk::InternedString("blend_map"), textures.blendMaps[part.layer - 1]);
}

}  // namespace

GroundMesh::Band::Band(uint32_t cellCount)
    : vertexBuffer(Tresk::DynamicVertexBuffer::Create(cellCount * kQuadVertexCount, kVertexFormat)) {
  for (Part& part : parts) {
    for (auto& buffer : part.indexBuffers) {
      // All cells of the band may fall to the same part, so each list has room for all of them.
      buffer = Tresk::DynamicIndexBuffer::Create(cellCount * kQuadIndexCount);
      buffer->indexCount = 0;
    }
    part.geometry = {cellCount * kQuadVertexCount, cellCount * kQuadIndexCount, cellCount * 2};
    part.geometry.vertexSets[0] = vertexBuffer.get();
    // The geometry starts on the buffer that isn't written first. Its count is 0, so nothing is
    // drawn until UploadCellLists.
    part.geometry.indexSets[0] = part.indexBuffers[1 - part.current].get();
  }
}

GroundMesh::GroundMesh(Tresk::ContainerAllocator& pool)
    : object_(SpawnGeometryObject("ground_geometry")), bands_(pool) {
  object_->SetCulling(CullingRegistration::None);
}

GroundMesh::~GroundMesh() { DespawnGeometryObject(*object_); }

void GroundMesh::Rebuild(int width, int height, const GroundTextures& textures) {
  // The geometry points at buffers that the bands own, so the mesh goes before they do.
  object_->render->SetMeshInstance(nullptr);
  bands_.Clear();
  if (width == 0 || height == 0) return;
  width_ = width;
  // Bands hold whole rows: a width of 100 gives 163 rows, or 16300 cells. The width must not
  // exceed kMaxBandCells, or no row fits.
  rowsPerBand_ = kMaxBandCells / width;
  for (int row = 0; row < height; row += rowsPerBand_) {
    const auto cellCount = static_cast<uint32_t>(width * std::min(rowsPerBand_, height - row));
    bands_.PushBack(Tresk::MakePooled<Band>(bands_.Allocator(), cellCount));
  }
  BuildRenderMesh(textures);
}

void GroundMesh::BuildRenderMesh(const GroundTextures& textures) {
  auto mesh = Tresk::RenderMeshInstance::Create(nullptr);
  for (const auto& band : bands_) {
    for (size_t i = 0; i < kGroundPartCount; ++i) {
      const PartMaterial& material = kPartMaterials[i];
      const auto& subMesh = mesh->AddDynamicSubMesh(band->parts[i].geometry, MaterialAsset(material.asset));
      SetUpMaterial(*subMesh.materials.First(), material, textures);
    }
  }
  mesh->boundingSphere.radius = kBoundsRadius;
  mesh->boxHalfExtents = Tresk::Vector3::One * kBoundsRadius;
  object_->render->SetMeshInstance(std::move(mesh));
}

// Counts from the start of the row's band. With a width of 100 and 163 rows to a band, cell (5,
// 165) is in row 2 of its band: (5 + 200) * 4 = 820.
uint32_t GroundMesh::FirstVertex(int column, int row) const {
  return static_cast<uint32_t>(column + row % rowsPerBand_ * width_) * kQuadVertexCount;
}

void GroundMesh::WriteQuad(int column, int row, const GroundQuad& quad) {
  Tresk::DynamicVertexBuffer& buffer = *BandOf(row).vertexBuffer;
  uint32_t index = FirstVertex(column, row);
  for (const GroundVertex& vertex : quad) {
    buffer.Write(index, VertexAttribute::Position, vertex.position);
    buffer.Write(index, VertexAttribute::Color, vertex.colour);
    buffer.Write(index, VertexAttribute::TexCoord0, vertex.coordinates[0]);
    buffer.Write(index, VertexAttribute::TexCoord1, vertex.coordinates[1]);
    buffer.Write(index, VertexAttribute::TexCoord2, vertex.coordinates[2]);
    ++index;
  }
}

void GroundMesh::UploadVertices() {
  for (const auto& band : bands_) band->vertexBuffer->Upload();
}

void GroundMesh::ClearCellLists() {
  for (const auto& band : bands_) {
    for (Part& part : band->parts) part.indexBuffers[part.current]->indexCount = 0;
  }
}

// Room is not checked: the buffer holds six indices for each cell of the band, which suffices only
// while no cell is listed twice.
void GroundMesh::ListCell(GroundPart part, int column, int row) {
  Part& target = BandOf(row).parts[static_cast<size_t>(part)];
  Tresk::DynamicIndexBuffer& buffer = *target.indexBuffers[target.current];
  const uint32_t first = FirstVertex(column, row);
  for (uint32_t corner : kQuadIndices)
    buffer.Indices()[buffer.indexCount++] = static_cast<uint16_t>(first + corner);
}

void GroundMesh::UploadCellLists() {
  for (const auto& band : bands_) {
    for (Part& part : band->parts) {
      part.indexBuffers[part.current]->Upload();
      part.geometry.indexSets[0] = part.indexBuffers[part.current].get();
      // The next list is then written to the buffer that was drawn before, not to the one just
      // handed over.
      part.current = 1 - part.current;
    }
  }
}

// Asks the buffer that the geometry points at, so cells listed since the last upload don't count.
int GroundMesh::DrawnCellCount(GroundPart part) const {
  uint32_t indexCount = 0;
  for (const auto& band : bands_)
    indexCount += band->parts[static_cast<size_t>(part)].geometry.indexSets[0]->indexCount;
  return static_cast<int>(indexCount / kQuadIndexCount);
}
