#pragma once

#include "game/actors/mechanisms/mechanism.h"

/// A device that plays its clip once when it is switched on, and is then activated for good.
class CMechanismSpecialVek final : public CMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::SpecialVek;

  explicit CMechanismSpecialVek(int id) : CMechanism(id, kKind) {}

  void ApplyState() override;
  void Update() override;
  bool Activate(bool /*value*/) override { return ChangeOutput(true); }

 private:
  bool triggered_ = false;
};
