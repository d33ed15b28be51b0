#pragma once

#include "game/world/elements/section_element.h"
#include "game/world/ground/ground_surface.h"

class CSection;

/// The level's ground. It takes its size and its light sources from the section.
class CGround final : public CSectionElement {
 public:
  CGround(int id, const CSection& section);

  /// What was read before a failure stays.
  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  /// Moves by whole ground cells, and only with the whole level.
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  /// Needs the level grid's static layer stamped.
  void CreateVisuals() override;
  /// The mesh stays until the ground is destroyed.
  void ReleaseVisuals() override {}

  /// Once a frame, while the level is played.
  void RebuildMesh();

  CGroundSurface surface;

 private:
  const CSection& section_;
};
