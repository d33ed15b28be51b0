/*
 * Adds a stored key to the opening sequence of the reward containers; at rest the chest stands
 * open exactly when it is activated.
 */
#pragma once

#include "game/actors/mechanisms/objects/reward_container.h"

/// Holds a key.
class CMechanismChest final : public CRewardContainer {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Chest;

  explicit CMechanismChest(int id) : CRewardContainer(id, kKind) {}

  void ApplyState() override { ShowAtRest(IsActivated()); }
  MechanismForce GetForce() const override {
    return {static_cast<ForceMode>(rewardItem_), IsRewardPending()};
  }

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  void ShowReward() const override;

  // Offset from Asset::kFirstBonusKey; loading fails unless it is below kBonusKeyCount.
  uint8_t rewardItem_ = 0;
};
