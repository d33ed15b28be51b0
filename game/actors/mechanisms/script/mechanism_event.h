#pragma once

#include "game/actors/mechanisms/script/script_mechanism.h"

/// Does one thing when it is switched on: see EventType. Messages wait for a quiet moment.
class CMechanismEvent final : public CScriptMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Event;

  explicit CMechanismEvent(int id) : CScriptMechanism(id, kKind) {}

  void ApplyState() override { ShowMarker(IsOn()); }
  void Update() override;
  void SaveCheckpoint() override;
  void RestoreCheckpoint() override;
  MechanismForce GetForce() const override {
    return {static_cast<ForceMode>(eventType_), waitForObject_ != 0};
  }

 private:
  struct Progress {
    /// From when it fires until it is switched off.
    bool running = false;
    bool fired = false;
  };

  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  std::string NameStem() const override;
  bool CanFire() const;
  void Fire() const;
  void Repeat();
  void ShowMarker(bool on);

  EventType eventType_ = EventType::Victory;
  /// 1 holds a message back until the player has found an object.
  uint8_t waitForObject_ = 0;
  /// The dialogue, the message, or the hero counted from 1.
  int param_ = 0;
  /// In seconds; 0 for a tutorial message that is shown once.
  int repeatDelay_ = 0;
  float repeatTimer_ = 0;
  Progress progress_;
  Progress savedProgress_;
};
