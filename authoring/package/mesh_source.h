#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/graphics/geometry/vertex_format.h"

namespace Authoring {

/// A vertex with everything that GeometrySource::FromVertices can store.
struct MeshVertex {
  Tresk::Vector3 position{};
  Tresk::Vector3 normal{0, 1, 0};
  Tresk::Vector2 uv{};
  Tresk::Color color{1, 1, 1, 1};
  Tresk::Vector2 uv2{};
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

/// The parts of a MeshVertex to store besides its position.
struct VertexParts {
  bool normal = true;
  bool uv = true;
  bool color = true;
  bool uv2 = false;
  /// Bones per vertex, 1 to 4, which makes the geometry skinned.
  uint32_t influenceCount = 0;
};

struct GeometrySource {
  /// A triangle list. Colours are packed, bone indices are four bytes and weights four floats.
  static GeometrySource FromVertices(std::span<const MeshVertex> vertices, std::vector<uint32_t> indices,
                                     const VertexParts& parts = {});
  /// A rectangle about the origin in the plane z = 0, counter-clockwise seen from +z.
  static GeometrySource Quad(float width = 1, float height = 1, const VertexParts& parts = {});

  std::vector<Tresk::VertexElement> elements{};  ///< Without the end marker.
  uint32_t stride = 0;
  std::vector<uint8_t> vertices{};
  std::vector<uint32_t> indices{};  ///< Empty for none.
  Tresk::PrimitiveType primitiveType = Tresk::PrimitiveType::TriangleList;
  std::optional<uint32_t> primitiveCount{};  ///< By default, as many as the indices or vertices make.
  bool managed = true;
  uint32_t influenceCount = 0;  ///< Nonzero marks the geometry as skinned.
};

struct SubMeshSource {
  GeometrySource geometry{};
  std::vector<std::string> materials{};
};

struct MeshBounds {
  Tresk::Vector3 sphereCenter{};
  float sphereRadius = 0;
  Tresk::Vector3 boxCenter{};
  Tresk::Vector3 boxHalfExtents{};
};

///   MeshSource{.subMeshes = {{GeometrySource::Quad(), {"material/sand"}}}}
struct MeshSource {
  std::vector<SubMeshSource> subMeshes{};               ///< The first level of detail.
  std::vector<std::vector<SubMeshSource>> lowerLods{};  ///< Any further ones.
  std::string skeleton{};
  std::optional<MeshBounds> bounds{};  ///< By default, measured from the positions of the first level.
};

}  // namespace Authoring
