/*
 * Builds the curtain's mesh from a border and shows it through a spawned geometry object.
 * BuildGeometry sizes the buffers exactly, and CurtainWriter fills them with an outer wall, the
 * cap and an inner wall, its two counters carrying on from one part to the next. The buffers are
 * uploaded before ShowGeometry passes them to the object, and SetStrength afterwards changes only
 * the object's colour bias and visibility.
 */
#include "game/world/zones/fog_curtain.h"

#include <algorithm>
#include <vector>

#include "engine/core/names/well_known_names.h"
#include "engine/scene/components/gc_render.h"
#include "game/framework/resources/assets.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/triangulation.h"

using namespace Tresk::Literals;
using Tresk::Color;
using Tresk::Vector3;

namespace {

/// Fills buffers that have room for all that it is given.
struct CurtainWriter {
  void AddVertices(std::span<const Vector3> points, float y, const Color& colour) {
    for (const Vector3& point : points) {
      vertices.Write(vertexCount, Tresk::VertexAttribute::Position, Vector3{point.x, y, point.z});
      vertices.Write(vertexCount++, Tresk::VertexAttribute::Color, PackRgba(colour));
    }
  }

  // Sixteen bits are enough within kMaxPoints: 127 points give at most 375 cap vertices and 508
  // wall vertices, 883 in all.
  void AddIndex(uint32_t vertex) { indices.Indices()[indexCount++] = static_cast<uint16_t>(vertex); }

  void AddWall(std::span<const Vector3> border, const Color& foot, const Color& top) {
    const uint32_t base = vertexCount;
    const auto count = static_cast<uint32_t>(border.size());
    AddVertices(border, 0, foot);
    AddVertices(border, height, top);
    // The foot ring comes first and the top ring follows count vertices later. The remainder
    // closes the ring: with four points, k = 3 has next = 0 and gives the triangles 0, 3, 7 and 0,
    // 7, 4.
    for (uint32_t k = 0; k < count; ++k) {
      const uint32_t next = (k + 1) % count;
      for (uint32_t vertex : {next, k, k + count, next, k + count, next + count}) AddIndex(base + vertex);
    }
  }

  void AddCap(std::span<const Vector3> triangles) {
    // The indices go first, while vertexCount is still the number of the cap's first vertex.
    for (uint32_t i = 0; i < triangles.size(); ++i) AddIndex(vertexCount + i);
    AddVertices(triangles, height, Color::Black);
  }

  Tresk::DynamicVertexBuffer& vertices;
  Tresk::DynamicIndexBuffer& indices;
  float height = 0;
  uint32_t vertexCount = 0;
  uint32_t indexCount = 0;
};

// Centred on the mean of the points, so not always the smallest sphere. Half the height is as far
// from the foot as from the top, so measuring the foot points covers both. A square of side 4 with
// height 2 gets radius 3. The border must not be empty.
Tresk::Sphere BoundingSphere(std::span<const Vector3> border, float height) {
  Vector3 sum;
  for (const Vector3& point : border) sum += point;
  Tresk::Sphere sphere{sum / static_cast<float>(border.size())};
  sphere.center.y = height / 2;
  for (const Vector3& point : border) sphere.radius = std::max(sphere.radius, Distance(sphere.center, point));
  return sphere;
}

}  // namespace

FogCurtain::FogCurtain(std::span<const Vector3> border, float height)
    : object_(SpawnGeometryObject("fog_of_war")) {
  BuildGeometry(border, height);
  ShowGeometry(border, height);
}

// The body runs before the members are destroyed, so the object goes while the buffers that
// geometry_ points to still exist.
FogCurtain::~FogCurtain() { DespawnGeometryObject(*object_); }

void FogCurtain::BuildGeometry(std::span<const Vector3> border, float height) {
  const std::vector<Vector3> cap = TriangulatePolygon(border);
  // Each wall writes two vertices and six indices per point. A square, with six cap vertices,
  // needs 6 + 16 = 22 vertices and 6 + 48 = 54 indices.
  const auto vertexCount = static_cast<uint32_t>(cap.size() + 4 * border.size());
  const auto indexCount = static_cast<uint32_t>(cap.size() + 12 * border.size());
  vertexBuffer_ =
      Tresk::DynamicVertexBuffer::Create(vertexCount, Tresk::kVertexPosition | Tresk::kVertexColor);
  indexBuffer_ = Tresk::DynamicIndexBuffer::Create(indexCount);

  // The first wall faces outwards and the second inwards.
  std::vector<Vector3> ring(border.begin(), border.end());
  // The border may run either way round, so it is brought to one orientation before the walls are
  // wound from it.
  if (PolygonOrientation(border) <= 0) std::ranges::reverse(ring);
  CurtainWriter writer{*vertexBuffer_, *indexBuffer_, height};
  writer.AddWall(ring, Color::White, Color::Black);
  writer.AddCap(cap);
  std::ranges::reverse(ring);
  writer.AddWall(ring, Color::Black, Color::White);

  vertexBuffer_->Upload();
  indexBuffer_->Upload();
  geometry_ = {vertexCount, indexCount, indexCount / 3};
  geometry_.vertexSets[0] = vertexBuffer_.get();
  geometry_.indexSets[0] = indexBuffer_.get();
}

void FogCurtain::ShowGeometry(std::span<const Vector3> border, float height) {
  object_->render->SetDynamicMesh(geometry_, MaterialAsset(Asset::kMaterialFogOfWar));
  Tresk::RenderMeshInstance& mesh = *object_->MeshInstance();
  mesh.boundingSphere = BoundingSphere(border, height);
  mesh.depthPoint = mesh.boundingSphere.center;
  mesh.boxHalfExtents = Vector3::One * mesh.boundingSphere.radius;
  mesh.lods.Front().Front().materials.First()->SetTechnique("MULTIPLICATIVE_VC"_name);
}

void FogCurtain::SetStrength(float alpha) {
  // The bias is the complement of the strength: 0.25 gives 0.75. At 0 the object is hidden
  // altogether.
  object_->SetColorBias({1 - alpha, 1 - alpha, 1 - alpha, 1});
  object_->SetShown(alpha > 0);
}
