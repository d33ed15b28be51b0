#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

class CGameParticleObject;

/// A pedestal for the statue of its own Variant; it is activated while one rests on it. A timed stand that is
/// left empty switches itself off for good.
class CMechanismStand final : public COpeningMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Stand;

  explicit CMechanismStand(int id) : COpeningMechanism(id, kKind) {}
  ~CMechanismStand() override { ReleaseMarker(); }

  void CreateVisuals() override;
  void ReleaseVisuals() override;
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override;
  MechanismForce GetForce() const override { return {static_cast<ForceMode>(timed_), timer_ != 0}; }

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  bool IsOccupied() const;
  void CountDown();
  void CreateMarker();
  void ReleaseMarker();

  bool timed_ = false;
  /// The seconds that it may yet stand empty.
  float timer_ = 0;
  /// Glows over the statue. Borrowed from the level's particle pool.
  CGameParticleObject* marker_ = nullptr;
};
