#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

/// Blocks the grid unless it is fully open. It is activated from when it has opened until it has closed.
class CMechanismDoor final : public COpeningMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Door;

  explicit CMechanismDoor(int id) : COpeningMechanism(id, kKind) {}

  void StampStaticFootprint(CVoxel& grid) override { StampFixedPart(grid); }
  void StampDynamicFootprint(CVoxel& grid) override;
  void CreateVisuals() override;
  void ApplyState() override;
  void Update() override;
  void UpdateEditor() override;
  bool Activate(bool value) override { return ChangeOutput(value); }

 private:
  /// Whether the current hero is on the way through it.
  bool IsDoorwayOccupied() const;
  void CreateHalo(int asset, int slot);
  void FadeHalos();
  void UpdateHalos();

  /// How far the halos show it open, from 0 to 1.
  float openAmount_ = 0;
};
