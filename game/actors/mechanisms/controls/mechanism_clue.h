#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

/// An inscription that can be read while it is On. Only Vek deciphers an enigma, which activates it.
class CMechanismClue final : public COpeningMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Clue;

  explicit CMechanismClue(int id) : COpeningMechanism(id, kKind) {}

  void CreateVisuals() override;
  void ApplyState() override;
  /// False for the signs that are only to be looked at.
  bool IsUsable() const override;
  bool Activate(bool value) override;
  Tresk::Vector3 GetUsePoint() const override;
  void SaveCheckpoint() override;
  void RestoreCheckpoint() override;
  MechanismForce GetForce() const override { return {static_cast<ForceMode>(read_), IsUsable()}; }

  /// True also for a clue that needs no deciphering.
  bool IsRead() const { return !enigma_ || read_; }
  /// Shows what the current hero makes of it. False when the caller must try again later.
  bool ShowText();

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;

  bool read_ = false;
  bool savedRead_ = false;
  /// 0 for none.
  uint8_t symbol_ = 0;
  bool enigma_ = false;
  int textId_ = 0;
};
