#pragma once

#include <span>

#include "game/world/elements/section_element.h"
#include "game/world/walls/wall_link.h"
#include "game/world/walls/wall_point.h"

/// All the walls of a level: a graph of points on the level grid, and links between them.
class CWall final : public CSectionElement {
 public:
  explicit CWall(int id);

  /// A body that does not read leaves the wall empty.
  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  void SetSelected(bool selected) override;
  /// The pieces are built anew, without their visuals.
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  void StampStaticFootprint(CVoxel& grid) override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;

  WallPoint& AddPoint(GridCell cell);
  /// Null when either index names no point.
  WallLink* AddLink(uint32_t indexA, uint32_t indexB, WallLinkType type);
  void Clear();
  /// Derives the links' shapes, the posts and the pieces. Call it after any change.
  void RebuildTopology();

  std::span<const Tresk::PoolPtr<WallPoint>> Points() const { return points_; }
  std::span<const Tresk::PoolPtr<WallLink>> Links() const { return links_; }

 private:
  bool ReadPoints(CTaggedStream& stream, uint32_t count);
  bool ReadLinks(CTaggedStream& stream, uint32_t count);
  void ApplySelection();

  Tresk::Array<Tresk::PoolPtr<WallPoint>> points_;
  /// After the points, so that they are destroyed first.
  Tresk::Array<Tresk::PoolPtr<WallLink>> links_;
  bool hasVisuals_ = false;
};
