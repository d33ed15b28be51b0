#pragma once

#include <array>
#include <span>

#include "engine/core/memory/pool_ptr.h"
#include "engine/graphics/material/dynamic_geometry.h"
#include "game/world/ground/ground_grid.h"
#include "game/world/ground/ground_lighting.h"
#include "game/world/ground/ground_textures.h"

class CCommonGameObject;

/// The materials that cells are drawn with.
enum class GroundPart { Layer0, Layer1, Layer2, Chasm, Layer2Over1, Layer2Over0, Layer1Over0, Invalid };
inline constexpr size_t kGroundPartCount = 8;

struct GroundVertex {
  Tresk::Vector3 position;
  GroundColour colour;
  /// Into the drawn layer, the layer under it and the blend map.
  std::array<Tresk::Vector2, 3> coordinates;
};
using GroundQuad = std::array<GroundVertex, 4>;

/// The ground's game object and the buffers that it is drawn from: a quad for every cell, and for each part a
/// list of the cells to draw.
class GroundMesh {
 public:
  explicit GroundMesh(Tresk::ContainerAllocator& pool);
  ~GroundMesh();
  GroundMesh(const GroundMesh&) = delete;
  GroundMesh& operator=(const GroundMesh&) = delete;

  /// Makes new buffers and materials for a ground of that size. No cell is listed.
  void Rebuild(int width, int height, const GroundTextures& textures);

  void WriteQuad(int column, int row, const GroundQuad& quad);
  void UploadVertices();

  void ClearCellLists();
  /// A cell is listed at most once.
  void ListCell(GroundPart part, int column, int row);
  /// The lists are drawn from then on.
  void UploadCellLists();
  /// How many cells are being drawn with a part.
  int DrawnCellCount(GroundPart part) const;

  CCommonGameObject& Object() const { return *object_; }

 private:
  /// One index buffer is written while the other may still be drawn from.
  struct Part {
    Tresk::DynamicGeometry geometry{0, 0, 0};
    std::array<Tresk::PoolPtr<Tresk::DynamicIndexBuffer>, 2> indexBuffers;
    size_t current = 0;
  };

  /// As many whole rows as 16-bit indices reach. Most grounds are a single band.
  struct Band {
    explicit Band(uint32_t cellCount);

    Tresk::PoolPtr<Tresk::DynamicVertexBuffer> vertexBuffer;
    std::array<Part, kGroundPartCount> parts;
  };

  Band& BandOf(int row) const { return *bands_[static_cast<size_t>(row / rowsPerBand_)]; }
  uint32_t FirstVertex(int column, int row) const;
  void BuildRenderMesh(const GroundTextures& textures);

  CCommonGameObject* object_ = nullptr;
  Tresk::Array<Tresk::PoolPtr<Band>> bands_;
  int width_ = 0;
  int rowsPerBand_ = 1;
};
