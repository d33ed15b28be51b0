#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

enum class SunState {
  None = -1,
  Ready,
  Lowering,
  Down,
  Rising,
  Waking,
  Awake,
  FallingAsleep,
  Gathering,
  Full,
  Releasing,
  Spent,
};

/// Wakes when Averan comes near, and is activated for good by the light of her medal.
class CMechanismSunTrigger final : public CClipMechanism<SunState, SunState::Ready, SunState::Down,
                                                         SunState::Awake, SunState::Full, SunState::Spent> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::SunTrigger;

  explicit CMechanismSunTrigger(int id) : CClipMechanism(id, kKind) {}

  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override;

  /// Waking or awake: the medal may be raised to it.
  bool IsCharged() const { return AnimState() == SunState::Waking || AnimState() == SunState::Awake; }
  bool IsSpent() const { return AnimState() == SunState::Spent; }
  /// Whether Averan is the current hero, and within its reach.
  bool IsHeroNear() const;

 private:
  void StayAwake();
  void WatchMedal();
  void ReleaseWithMedal();

  /// Averan has lowered the medal since it began to gather.
  bool released_ = false;
};
