#pragma once

#include <array>
#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

class GeometryData;
class RenderMeshInstance;
struct RenderOperationMesh;

/// The sides on which a cell meets a finer neighbour.
enum TerrainCrack : uint8_t {
  CrackNextColumn = 1,
  CrackPreviousColumn = 2,
  CrackNextRow = 4,
  CrackPreviousRow = 8
};

enum class TerrainLodMode { Hidden, Finest, ByDistance };

/// The triangles of a cell at one level of detail, for one combination of cracks.
struct TerrainIndexSet {
  TerrainIndexSet();
  ~TerrainIndexSet();

  PoolPtr<GeometryData> geometry;
};

struct TerrainCell {
  Vector3 centre;
  uint32_t start = 0;  ///< The cell's first vertex.
  int32_t level = -1;  ///< Higher is finer; a negative level is not drawn.
  uint8_t crackMask = 0;
};

/// A square of cells that is culled and drawn as one.
struct TerrainPatch {
  /// What the last update chose for a cell; no index set when it is hidden.
  struct CellDraw {
    uint32_t start = 0;
    const TerrainIndexSet* indexSet = nullptr;
  };

  TerrainPatch();
  ~TerrainPatch();

  uint32_t index = 0;                      ///< Its place in the terrain's `patchGrid`.
  Vector3 position;                        ///< Its corner of least x and z; it reaches 64 units along each.
  Array<TerrainCell> cells{Pools::scene};  ///< Row by row.
  Array<CellDraw> drawRecord{Pools::scene};
  PoolPtr<RenderMeshInstance> meshInstance;
  RenderOperationMesh* operation = nullptr;
};

/// A grid of patches whose cells take a level of detail by their distance, without cracks between levels.
/// There is no stored form: whoever builds a terrain fills the fields, and keeps each patch's mesh in step
/// with its draw record.
class TerrainObject final : public SceneObject {
 public:
  using Definition = ObjectDefinition;
  static constexpr size_t kCrackMaskCount = 16;

  TerrainObject(const Definition* objectDefinition, Scene& owningScene, SubLevelInstance* instance);
  ~TerrainObject() override;

  bool GetBoundingSphere(Sphere& sphere) override;
  void CollectRenderOperations(RenderPipeline& pipeline, RenderView& view,
                               Array<RenderOperation*>& operations) override;
  void ReleaseRenderOperations(RenderPipeline& pipeline, RenderView& view) override;

  uint32_t columns = 0;
  uint32_t rows = 0;
  uint32_t cellShift = 0;  ///< A patch has 1 << cellShift cells along each side.
  Array<PoolPtr<TerrainPatch>> patchGrid{Pools::scene};  ///< Row by row; entries may be null.
  Array<TerrainPatch*> activePatches{Pools::scene};      ///< Those to draw.

  TerrainLodMode lodMode = TerrainLodMode::ByDistance;
  uint32_t levelCount = 0;
  /// Distances are taken from a point this far along the camera's z axis, and counted in this unit.
  float lodDistance = 0;
  float lodStart = 0;  ///< Where the level starts to drop.
  float lodScale = 1;  ///< Levels dropped per `lodDistance`.
  /// By crack mask, then by level. Only odd levels close cracks, so masks other than 0 need only those.
  std::array<Array<PoolPtr<TerrainIndexSet>>, kCrackMaskCount> indexSets;

 private:
  void UpdateLevelsOfDetail(const RenderView& view);
  int32_t LevelAt(float distance) const;
  /// The level of the cell at a row and column of the whole terrain; negative where there is none.
  int32_t LevelOfCell(int64_t row, int64_t column) const;
  uint8_t CrackMask(const TerrainPatch& patch, size_t cell) const;
  void FillDrawRecord(TerrainPatch& patch) const;
  void ReleaseOperations();
};

}  // namespace Tresk
