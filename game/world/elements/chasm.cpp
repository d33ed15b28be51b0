/*
 * Shows chasm pieces, and saves models by letting one longer model stand for a straight run of rim
 * pieces. MergeChasmRuns sorts the pieces into a grid and gives each a merge level; CreateVisuals
 * later reads that level to choose the model and shift it to the middle of its run. The levels
 * must therefore be set before the visuals are created.
 */
#include "game/world/elements/chasm.h"

#include <bit>

#include "game/world/library/library_object.h"
#include "game/world/visuals/common_game_object.h"

namespace {

// A power of two, which makes 3 the highest merge level.
constexpr unsigned kLongestRun = 8;

bool IsLinePiece(const CChasm* chasm) {
  return chasm && chasm->LibraryObject && chasm->LibraryObject->type == LibraryObjectType::ChasmLine;
}

/// The chasm piece of each ground cell.
class ChasmGrid {
 public:
  ChasmGrid(std::span<CChasm* const> chasms, int width, int height) : width_(width), height_(height) {
    pieces_.Resize(static_cast<size_t>(width * height));
    for (CChasm* chasm : chasms) {
      const GridCell cell{chasm->Cell.x / kCellsPerGroundCell, chasm->Cell.z / kCellsPerGroundCell};
      // If two pieces share a ground cell, the later one takes it; pieces outside the grid take no
      // part in merging.
      if (Contains(cell)) pieces_[Index(cell)] = chasm;
    }
  }

  void MergeAlong(GridCell cell, GridCell step) {
    while (Contains(cell)) {
      // Models exist for powers of two, so a run is split greedily: 7 pieces become 4, 2 and 1.
      const unsigned length = std::bit_floor(RunLength(cell, step));
      // A length of 1 may also mean an empty cell, where there is no piece to call. A single piece
      // keeps its level, so the pass along z does not undo what the pass along x gave it.
      if (length > 1) At(cell)->SetMergeLevel(std::countr_zero(length));
      cell = cell + step;
      for (unsigned i = 1; i < length; ++i, cell = cell + step)
        At(cell)->SetMergeLevel(CChasm::kShownByAnother);
    }
  }

 private:
  bool Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < width_ && cell.z >= 0 && cell.z < height_;
  }
  size_t Index(GridCell cell) const { return static_cast<size_t>(cell.x + cell.z * width_); }
  CChasm* At(GridCell cell) const { return Contains(cell) ? pieces_[Index(cell)] : nullptr; }

  unsigned RunLength(GridCell cell, GridCell step) const {
    const CChasm* first = At(cell);
    // Even an empty cell counts as 1, or MergeAlong would never move on.
    if (!IsLinePiece(first)) return 1;
    unsigned length = 1;
    for (cell = cell + step; length < kLongestRun; cell = cell + step, ++length) {
      if (!IsLinePiece(At(cell)) || At(cell)->RotationStep != first->RotationStep) break;
    }
    return length;
  }

  int width_ = 0;
  int height_ = 0;
  Tresk::Array<CChasm*> pieces_;
};

/// From the first piece of a run to its middle, along the piece's own x axis.
float RunOffset(int mergeLevel, uint32_t rotationStep) {
  if (rotationStep > 3) return 0;
  // At level 2 the run has 4 pieces, and its middle lies (4 - 1) / 2 = 1.5 ground cells from the
  // centre of the first. Level 0 gives no offset.
  const float offset = static_cast<float>((1 << mergeLevel) - 1) * kCellsPerGroundCell * kCellSize * 0.5f;
  // Runs extend towards rising x or z, which is against the piece's own axis at these two
  // rotations.
  return rotationStep == 1 || rotationStep == 2 ? -offset : offset;
}

}  // namespace

void CChasm::ApplyViewMode(ViewMode mode) {
  Visual.SetShown(mode == ViewMode::Play || IsShownForEditing(mode, LevelViewFlag::Chasms));
}

void CChasm::CreateVisuals() {
  // A piece that already has its model keeps it, so repeated calls do no harm.
  if (Visual.Model() || mergeLevel_ == kShownByAnother) return;
  if (!LibraryObject || LibraryObject->type == LibraryObjectType::ChasmVoid) return;
  CCommonGameObject* model = LibraryObject->CreateInstance(Variant, mergeLevel_);
  if (!model) return;
  Visual.AttachObject(model);
  Visual.SetSlotPosition({RunOffset(mergeLevel_, RotationStep), 0, 0}, CElementVisual::kMainSlot);
  model->SetLogicMode(LogicMode::Never);
  model->SetCulling(CullingRegistration::Scenery);
}

void CChasm::ReleaseVisuals() { Visual.ReleaseAll(); }

void CChasm::SetMergeLevel(int level) {
  // CreateVisuals returns early while a model exists, so the old one has to go before the new
  // length can appear. It is not rebuilt here.
  if (level != mergeLevel_) ReleaseVisuals();
  mergeLevel_ = level;
}

void MergeChasmRuns(std::span<CChasm* const> chasms, int width, int height) {
  // MergeAlong does not touch single pieces, so levels left from an earlier merge must be cleared
  // first.
  for (CChasm* chasm : chasms) chasm->SetMergeLevel(0);
  ChasmGrid grid(chasms, width, height);
  for (int z = 0; z < height; ++z) grid.MergeAlong({0, z}, {1, 0});
  for (int x = 0; x < width; ++x) grid.MergeAlong({x, 0}, {0, 1});
}
