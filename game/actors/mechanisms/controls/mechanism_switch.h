#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

enum class SwitchState { None = -1, Down, Rising, Ready, Pressing, Pressed, Timing, Releasing, Lowering };

/// Pressed by a hero while it is On, it is activated: for good, or until its time runs out.
class CMechanismSwitch final : public CClipMechanism<SwitchState, SwitchState::Down, SwitchState::Ready,
                                                     SwitchState::Pressed, SwitchState::Timing> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Switch;

  explicit CMechanismSwitch(int id) : CClipMechanism(id, kKind) {}

  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override {
    return RayTestPickBox(origin, direction);
  }
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override;
  void SaveCheckpoint() override;
  /// A running timer comes back with at most half a second left.
  void RestoreCheckpoint() override;
  MechanismForce GetForce() const override;

  bool IsTimed() const { return timed_; }
  /// In seconds; not above 0 while the timer stands.
  float TimeLeft() const { return timeLeft_; }

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  void FinishPress();
  void RunTimer();

  bool timed_ = false;
  float duration_ = 60;
  float timeLeft_ = -1;
  float savedTimeLeft_ = -1;
};
