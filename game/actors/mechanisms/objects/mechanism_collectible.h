#pragma once

#include "game/actors/mechanisms/mechanism.h"

/// A spinning pick-up that the current hero takes by coming close, if it is meant for them. On means taken.
class CMechanismCollectible final : public CMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Collectible;

  explicit CMechanismCollectible(int id) : CMechanism(id, kKind) {}

  void CreateVisuals() override;
  void ApplyState() override;
  void Update() override;
  MechanismForce GetForce() const override;

 private:
  bool IsMeantFor(int hero) const;
  bool IsInReach() const;
  float Alpha() const;
  void WaitForHero();
  void FlyToTaker();
  void Spin();
  void PlaceModel(const Tresk::Vector3& offset);

  int taker_ = -1;
  float spinAngle_ = 0;
  float flyProgress_ = 0;
  /// The current hero may take it.
  bool shownFull_ = false;
  bool flying_ = false;
};
