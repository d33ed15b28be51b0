/*
 * Draws terrain as a grid of patches, each split into cells with their own level of detail. Each
 * collect first updates the levels, then the crack masks and draw records, and then appends one
 * operation for each active patch that has a mesh and is visible. Higher levels are finer, and a
 * negative level means that the cell is not drawn. Operations stay with their patches until they
 * are released.
 */
#include "engine/scene/objects/terrain_object.h"

#include <algorithm>

#include "engine/graphics/geometry/geometry_data.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/graphics/visibility/view_visibility.h"
#include "engine/scene/scene_node.h"

namespace Tresk {
namespace {

constexpr float kPatchHalfSide = 32;
constexpr float kPatchRadius = 45.12f;
/// Neighbouring patches overlap a little, so that no seam shows.
constexpr Vector3 kPatchScale{1.0005f, 1, 1.0005f};

// Steps from a cell to its four neighbours, each with the mask bit for the edge they share.
constexpr struct {
  int row, column;
  TerrainCrack crack;
} kNeighbours[] = {
    {-1, 0, CrackPreviousRow}, {1, 0, CrackNextRow}, {0, -1, CrackPreviousColumn}, {0, 1, CrackNextColumn}};

// The patch position is its corner, so half a side is added in x and z: a corner at x 64, z 128
// has its centre at 96, 160. The height is taken from the first cell.
Sphere BoundsOf(const TerrainPatch& patch) {
  return {
      {patch.position.x + kPatchHalfSide, patch.cells.Front().centre.y, patch.position.z + kPatchHalfSide},
      kPatchRadius};
}

}  // namespace

TerrainIndexSet::TerrainIndexSet() = default;
TerrainIndexSet::~TerrainIndexSet() = default;
TerrainPatch::TerrainPatch() = default;
TerrainPatch::~TerrainPatch() = default;

// The base gets a null definition, so the object draws a generated id and starts without a node.
TerrainObject::TerrainObject(const Definition*, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Terrain, nullptr, owningScene, instance) {
  SetFlag(ObjectRendered, true);
}

TerrainObject::~TerrainObject() { ReleaseOperations(); }

bool TerrainObject::GetBoundingSphere(Sphere& sphere) {
  // A point at the node, with no extent; patches are tested against the view one by one when
  // operations are collected.
  if (node != nullptr) sphere = {node->GetWorldTransform().position, 0};
  return node != nullptr;
}

void TerrainObject::CollectRenderOperations(RenderPipeline& pipeline, RenderView& view,
                                            Array<RenderOperation*>& operations) {
  // Runs before the hidden test, so a hidden terrain still gets its levels set to -1 and its draw
  // records emptied.
  UpdateLevelsOfDetail(view);
  if (lodMode == TerrainLodMode::Hidden) return;
  for (TerrainPatch* patch : activePatches) {
    if (patch->meshInstance == nullptr || !view.visibility->IsSphereVisible(BoundsOf(*patch))) continue;
    // Kept with the patch, so a patch that drops out of view and returns uses the same operation.
    if (patch->operation == nullptr) patch->operation = &pipeline.AcquireMeshOperation();
    RenderOperationMesh& operation = *patch->operation;
    operation.world = ToMatrix34({.position = patch->position, .scale = kPatchScale});
    operation.winding = Host::CullMode::Clockwise;
    operation.fogEnabled = HasFlag(ObjectOption10);
    operation.meshInstance = patch->meshInstance.get();
    operation.lod = 0;
    operation.receiveShadows = false;
    operations.PushBack(&operation);
  }
}

void TerrainObject::ReleaseRenderOperations(RenderPipeline&, RenderView&) { ReleaseOperations(); }

void TerrainObject::ReleaseOperations() {
  // Walks the whole grid instead of the active list, so a patch that is no longer active gives its
  // operation back too. Grid places may be null.
  for (const PoolPtr<TerrainPatch>& patch : patchGrid) {
    if (patch != nullptr && patch->operation != nullptr) std::exchange(patch->operation, nullptr)->Release();
  }
}

void TerrainObject::UpdateLevelsOfDetail(const RenderView& view) {
  const Vector3 reference = TransformPoint(view.GetViewMatrix(), {0, 0, lodDistance});
  for (TerrainPatch* patch : activePatches) {
    // All levels are set before the second loop, because a crack mask reads the levels of
    // neighbouring cells, which may lie in another patch.
    for (TerrainCell& cell : patch->cells) cell.level = LevelAt(Distance(reference, cell.centre));
  }
  for (TerrainPatch* patch : activePatches) {
    for (size_t i = 0; i < patch->cells.Size(); ++i) patch->cells[i].crackMask = CrackMask(*patch, i);
    FillDrawRecord(*patch);
  }
}

int32_t TerrainObject::LevelAt(float distance) const {
  const int32_t finest = static_cast<int32_t>(levelCount) - 1;
  if (lodMode == TerrainLodMode::Hidden) return -1;
  if (lodMode == TerrainLodMode::Finest) return finest;
  // The level falls with distance and is capped at the finest. With levelCount 4, lodStart 100,
  // lodScale 4 and lodDistance 200, a distance of 250 gives 4 - 150 * 4 / 200 = 1, a distance of
  // 50 gives 5, capped to 3, and 350 gives -1, which is not drawn.
  return std::min(
      finest, TruncateToInt(static_cast<float>(levelCount) - (distance - lodStart) * lodScale / lodDistance));
}

// Takes cell coordinates counted over the whole terrain. With cellShift 2 and 8 columns, row 5,
// column 10 lies in patch 1 * 8 + 2 = 10, at cell 1 * 4 + 2 = 6. Places outside the grid or
// without a patch give -1.
int32_t TerrainObject::LevelOfCell(int64_t row, int64_t column) const {
  if (row < 0 || column < 0 || row >> cellShift >= rows || column >> cellShift >= columns) return -1;
  const TerrainPatch* patch = patchGrid[(row >> cellShift) * columns + (column >> cellShift)].get();
  const int64_t side = int64_t{1} << cellShift;
  return patch != nullptr ? patch->cells[row % side * side + column % side].level : -1;
}

uint8_t TerrainObject::CrackMask(const TerrainPatch& patch, size_t cell) const {
  const int32_t level = patch.cells[cell].level;
  // Only odd levels get a mask; undrawn cells and even levels use index set 0.
  if (level < 0 || level % 2 == 0) return 0;
  const int64_t side = int64_t{1} << cellShift;
  // The reverse of LevelOfCell(): with the same sizes, cell 6 of patch 10 is back at row 5, column
  // 10.
  const int64_t row = patch.index / columns * side + static_cast<int64_t>(cell) / side;
  const int64_t column = patch.index % columns * side + static_cast<int64_t>(cell) % side;
  uint8_t mask = 0;
  for (const auto& neighbour : kNeighbours) {
    // A bit is set only towards a finer neighbour. Missing neighbours report -1 and so never set
    // one.
    if (LevelOfCell(row + neighbour.row, column + neighbour.column) > level) mask |= neighbour.crack;
  }
  return mask;
}

void TerrainObject::FillDrawRecord(TerrainPatch& patch) const {
  patch.drawRecord.Resize(patch.cells.Size());
  for (size_t i = 0; i < patch.cells.Size(); ++i) {
    const TerrainCell& cell = patch.cells[i];
    // Every cell keeps its place in the record; one that is not drawn gets an empty entry, which
    // also wipes what the last update left there.
    patch.drawRecord[i] = {};
    if (cell.level >= 0) patch.drawRecord[i] = {cell.start, indexSets[cell.crackMask][cell.level].get()};
  }
}

}  // namespace Tresk
