#pragma once

#include <span>

#include "game/world/elements/prop.h"

/// One ground cell of a chasm or of its rim.
class CChasm final : public CProp {
 public:
  static constexpr int kShownByAnother = -1;

  explicit CChasm(int id) : CProp(id, SectionElementType::Chasm) {}

  void ApplyViewMode(ViewMode mode) override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;

  /// The piece shows a run of 2 to the power of this many pieces, unless it is kShownByAnother.
  int MergeLevel() const { return mergeLevel_; }
  /// A change releases the visuals.
  void SetMergeLevel(int level);

 private:
  int mergeLevel_ = 0;
};

/// Lets the first of each straight run of like rim pieces show the whole run. The size is in ground cells.
void MergeChasmRuns(std::span<CChasm* const> chasms, int width, int height);
