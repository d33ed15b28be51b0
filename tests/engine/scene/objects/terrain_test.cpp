/*
 * Draws a hand-built terrain from above and checks the detail level of its cells, the closing of
 * cracks between levels, and the culling of patches. The fixture fills in patches and index sets
 * itself and places the camera. Drawing a frame fills the draw records, which a test reads
 * directly or turns into tints to compare with pixels.
 */
#include <gtest/gtest.h>

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/scene/objects/terrain_object.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

constexpr float kCellSide = 32;
constexpr Color kLevelColors[] = {{0.2f, 0, 0, 1}, {0.8f, 0, 0, 1}, {0.8f, 0.8f, 0, 1}, {0, 0.8f, 0, 1}};

Vector3 CellCentre(size_t cell) { return {(cell % 2 + 0.5f) * kCellSide, 0, (cell / 2 + 0.5f) * kCellSide}; }

Authoring::MeshSource PatchMesh() {
  Authoring::MeshSource mesh;
  // Sub-mesh i has to be cell i, because FollowDrawRecords() uses one index for both the mesh part
  // and the cell's record.
  for (size_t cell = 0; cell < 4; ++cell) {
    const auto corner = [&](float x, float z) {
      return Authoring::MeshVertex{CellCentre(cell) + Vector3{x, 0, z} * (kCellSide / 2)};
    };
    const Authoring::MeshVertex corners[] = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    mesh.subMeshes.push_back(
        {Authoring::GeometrySource::FromVertices(corners, {0, 1, 2, 0, 2, 3}), {"ground"}});
  }
  return mesh;
}

/// A row of four patches of 2 x 2 cells, seen from straight above the middle of the first cell. A cell loses
/// a level for every 32 units of distance beyond the first 16.
class Terrain : public testing::Test {
 protected:
  Terrain() {
    stage_.package.Add("ground", stage_.Material("OPAQUE", Color::White)).Add("patch", PatchMesh());
    stage_.Load();
    terrain_ = static_cast<TerrainObject*>(stage_.scene->CreateObjectOfKind(ObjectKind::Terrain));
    terrain_->columns = 4;
    terrain_->rows = terrain_->cellShift = 1;
    terrain_->levelCount = std::size(kLevelColors);
    terrain_->lodDistance = 1;
    terrain_->lodScale = 1 / kCellSide;
    terrain_->lodStart = 16;
    // A separate set for each crack mask and level lets a test recover the level from the set's
    // address. The loop reads levelCount, so that is assigned first.
    for (auto& byLevel : terrain_->indexSets) {
      while (byLevel.Size() < terrain_->levelCount)
        byLevel.PushBack(MakePooled<TerrainIndexSet>(Pools::scene));
    }
    for (uint32_t index = 0; index < terrain_->columns; ++index) AddPatch(index);
    LookDownOn({16, 2, 16});
  }

  void AddPatch(uint32_t index) {
    TerrainPatch& patch = *terrain_->patchGrid.EmplaceBack(MakePooled<TerrainPatch>(Pools::scene));
    patch.index = index;
    patch.position = {2 * kCellSide * index, 0, 0};
    patch.meshInstance = RenderMeshInstance::Create(stage_.Find("patch"));
    for (uint32_t cell = 0; cell < 4; ++cell)
      patch.cells.PushBack({patch.position + CellCentre(cell), 100 + cell});
    terrain_->activePatches.PushBack(&patch);
  }

  /// One unit is one pixel, and the eye is 16 pixels from the left of the picture's middle row.
  void LookDownOn(const Vector3& eye) {
    stage_.view->transform = Matrix34::FromAxes(Vector3::UnitX, -Vector3::UnitZ, Vector3::UnitY, eye);
    Camera& camera = stage_.view->camera;
    camera.left = -16;
    camera.right = 304;
    camera.top = 90;
    camera.bottom = -90;
    camera.dirty = true;
  }

  /// What a terrain's builder does with the draw records: here, it tints each cell by its level.
  void FollowDrawRecords() {
    for (TerrainPatch* patch : terrain_->activePatches) {
      for (size_t cell = 0; cell < 4; ++cell) {
        SubMeshInstance& part = patch->meshInstance->lods[0][cell];
        // A record whose set is not in the list gives kNoIndex, and its cell is hidden.
        const int level =
            terrain_->indexSets[patch->cells[cell].crackMask].IndexOf(patch->drawRecord[cell].indexSet);
        part.visible = level != kNoIndex;
        if (part.visible) part.colorScale = kLevelColors[level];
      }
    }
  }

  RenderStage stage_{Host::Backend::Real};
  TerrainObject* terrain_ = nullptr;
};

// Cell centres lie 32 units apart. At 64 units a cell has lost (64 - 16) / 32 = 1.5 levels, cut to
// 1, and shows level 2; at 160 it still shows level 0, and at 192 nothing.
TEST_F(Terrain, GetsCoarserWithDistanceUntilItIsHidden) {
  stage_.DrawFrame();
  FollowDrawRecords();
  const Testing::Picture picture = stage_.Capture();
  picture.Keep("terrain");
  const Color expected[] = {kLevelColors[3], kLevelColors[3], kLevelColors[2],         kLevelColors[1],
                            kLevelColors[0], kLevelColors[0], RenderStage::kBackground};
  for (int column = 0; column < 7; ++column)
    EXPECT_TRUE(picture.Shows(16 + 32 * column, 90, expected[column])) << column;
}

// Cells 0 and 1 of the second patch have levels 2 and 1, and both have a finer cell on their left.
// The even level keeps mask 0, the odd one gets the bit.
TEST_F(Terrain, OnlyOddLevelsCloseTheCrackToAFinerNeighbour) {
  stage_.DrawFrame();
  const TerrainPatch& second = *terrain_->patchGrid[1];
  EXPECT_EQ(second.cells[0].crackMask, 0);
  EXPECT_EQ(second.cells[1].crackMask, CrackPreviousColumn);
  EXPECT_EQ(second.drawRecord[1].start, 101u);

  // The last cell of patch 3 lies beyond the distance at which cells vanish, yet this mode gives
  // it level 3.
  terrain_->lodMode = TerrainLodMode::Finest;
  stage_.DrawFrame();
  EXPECT_EQ(terrain_->patchGrid[3]->drawRecord[3].indexSet, terrain_->indexSets[0][3].get());
}

// From x = 170 the picture spans 154 to 474. Patch 0 ends at 64 and is outside; patch 2, from 128
// to 192, is cut by the edge and must still be drawn.
TEST_F(Terrain, CullsItsPatchesOneByOne) {
  LookDownOn({170, 2, 16});
  stage_.DrawFrame();
  EXPECT_EQ(terrain_->patchGrid[0]->operation, nullptr);
  EXPECT_NE(terrain_->patchGrid[2]->operation, nullptr);
}

}  // namespace
}  // namespace Tresk
