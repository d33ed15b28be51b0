#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

/// What chests and treasures share: a hero opens one once, it shows its reward, and is then activated.
class CRewardContainer : public COpeningMechanism {
 public:
  void Update() override;
  bool Activate(bool value) override;
  Tresk::Vector3 GetUsePoint() const override;

  /// Starts to open it; IsOpen tells when that is over. False, with a hint, unless it is closed.
  bool Open();

 protected:
  using COpeningMechanism::COpeningMechanism;

  bool IsRewardPending() const { return rewardPending_; }

 private:
  virtual void ShowReward() const = 0;

  bool rewardPending_ = false;
};
