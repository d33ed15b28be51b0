#pragma once

#include "game/actors/mechanisms/script/script_mechanism.h"

/// Where and for how long the camera stops. Times are in seconds.
struct CameraStop {
  /// Only the framing changes: the focus stays on the hero.
  bool followHero = false;
  uint8_t presetIndex = 0;
  float moveInTime = 0;
  float moveBackTime = 0;
  /// With 0 it keeps the camera until it is switched off or the hero leaves the screen.
  float holdTime = 0;
};

/// Takes the camera's focus when it is switched on.
class CMechanismWaypointCamera final : public CScriptMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::WaypointCamera;

  explicit CMechanismWaypointCamera(int id) : CScriptMechanism(id, kKind) {}

  void SetSelected(bool selected) override { SelectMarkers(selected); }
  void ApplyState() override { SetActive(IsOn()); }
  void Update() override;
  void SaveCheckpoint() override;
  void RestoreCheckpoint() override;
  MechanismForce GetForce() const override {
    return {static_cast<ForceMode>(stop_.followHero), stop_.presetIndex != 0};
  }

  const CameraStop& Stop() const { return stop_; }
  /// Switches itself off, and sends the camera back to the hero.
  void Finish();

 private:
  enum class CameraState { Idle, Active, Waiting };

  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  void SetActive(bool on);
  void SetCameraState(CameraState next);

  CameraStop stop_;
  CameraState cameraState_ = CameraState::Idle;
  CameraState savedCameraState_ = CameraState::Idle;
};
