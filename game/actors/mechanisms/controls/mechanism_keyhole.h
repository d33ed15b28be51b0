/*
 * Declares a lock that is picked by a box and whose clip states lead from Disabled or Ready up to
 * Unlocked.
 */
#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

enum class KeyholeState { None = -1, Ready, Disabling, Disabled, Enabling, Unlocking, Unlocked };

/// A lock that one numbered key activates for good.
class CMechanismKeyhole final : public CClipMechanism<KeyholeState, KeyholeState::Ready,
                                                      KeyholeState::Disabled, KeyholeState::Unlocked> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Keyhole;

  explicit CMechanismKeyhole(int id) : CClipMechanism(id, kKind) {}

  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override {
    return RayTestPickBox(origin, direction);
  }
  void CreateVisuals() override;
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override;
  Tresk::Vector3 GetUsePoint() const override;

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;

  // Stored as one byte; it picks the key, both material frames and the missing-key hint, so
  // changing it changes all of them together.
  uint8_t keyNumber_ = 0;
};
