#pragma once

#include "game/base/hero.h"
#include "game/world/elements/section_element.h"
#include "game/world/visuals/element_visual.h"

/// Where a hero enters the level. Group 0 is used in play, group 1 when the level is tested.
class CPlayerPosition final : public CSectionElement {
 public:
  /// Radians.
  static constexpr float YawStep = 15 * Tresk::DegToRad;
  static constexpr int YawStepLimit = 12;

  explicit CPlayerPosition(int id);

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  void SetSelected(bool selected) override;
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  /// It has visuals only in the editor.
  void CreateVisuals() override;
  void ReleaseVisuals() override;

  /// Moves the visual to the cell and heading.
  void UpdateTransform();
  Tresk::Vector3 Position() const { return CellCentre(cell); }
  /// Radians about the up axis; 0 faces +z.
  float Yaw() const { return static_cast<float>(yawSteps) * YawStep; }

  int hero = Hero::kNone;
  int group = -1;
  GridCell cell;
  int yawSteps = 0;

 private:
  void CreateMarker();
  void CreateFigure();

  CElementVisual visual_;
};
