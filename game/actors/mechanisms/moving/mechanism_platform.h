#pragma once

#include "game/actors/mechanisms/mechanism.h"

/// A deck that turns, with the heroes on it, whenever On changes.
class CMechanismPlatform final : public CMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Platform;

  explicit CMechanismPlatform(int id) : CMechanism(id, kKind) {}

  void StampStaticFootprint(CVoxel& grid) override { StampFixedPart(grid); }
  void StampDynamicFootprint(CVoxel& grid) override;
  void ReleaseVisuals() override;
  void ApplyState() override;
  void Update() override;
  void UpdateEditor() override;
  bool IsIdle() const override { return !turning_; }
  MechanismForce GetForce() const override { return {static_cast<ForceMode>(rotationKind_), turning_}; }

  /// Replaces the cell with the nearest free one along the deck's middle lines. False when there is none.
  bool FindNearestFreeCell(GridCell& cell) const;

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  void Rest();
  void StartTurn();
  void CarryHeroes(bool attach);
  /// While it turns, the deck is animated only while it is drawn, but not for longer than the turn takes.
  bool AnimatesOnlyWhileDrawn() const;

  PlatformRotation rotationKind_ = PlatformRotation::QuarterLeft;
  bool turning_ = false;
  /// The value of On that the deck shows, or is turning to.
  bool appliedOn_ = false;
  /// Since the present turn started.
  float turnSeconds_ = 0;
  /// Shows the whole turn. Null when the model has no such clip.
  Tresk::AnimationEntry* rotationEntry_ = nullptr;
};
