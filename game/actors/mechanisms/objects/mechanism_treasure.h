#pragma once

#include "game/actors/mechanisms/objects/reward_container.h"

/// Holds the level's artwork. It stands open when the campaign has that already.
class CMechanismTreasure final : public CRewardContainer {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Treasure;

  explicit CMechanismTreasure(int id) : CRewardContainer(id, kKind) {}

  void ApplyState() override;

 private:
  void ShowReward() const override;
};
