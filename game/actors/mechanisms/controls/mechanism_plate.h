#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

enum class PlateState { None = -1, Off, Rising, Ready, Pressing, Pressed, Releasing, Disabling };

/// A floor slab that is activated while a hero, a statue or a standing guard weighs on it.
class CMechanismPlate final
    : public CClipMechanism<PlateState, PlateState::Off, PlateState::Ready, PlateState::Pressed> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Plate;

  explicit CMechanismPlate(int id) : CClipMechanism(id, kKind) {}

  void StampStaticFootprint(CVoxel& grid) override;
  void CreateVisuals() override;
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override { return ChangeOutput(value); }
  MechanismForce GetForce() const override { return {static_cast<ForceMode>(AnimState()), hasSymbol_}; }

  /// Whether it flashes when the combination that it belongs to is complete.
  bool IsSymbolPlate() const { return hasSymbol_ && comboEffect_; }

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  /// Only someone who has stopped is `pressing`; anyone keeps it down.
  bool IsWeighted(bool pressing) const;
  void WaitForWeight();
  void FinishPress();
  void StayPressed();

  bool hasSymbol_ = false;
  bool comboEffect_ = true;
  uint8_t symbol_ = 0;
  /// It was disabled while pressed, and its dependents have yet to be told.
  bool releasePending_ = false;
};
