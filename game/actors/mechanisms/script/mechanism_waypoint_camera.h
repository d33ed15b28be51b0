/*
 * Describes a camera stop that competes with others for the level camera's focus. Its settings
 * live in stop_ and are loaded and saved with the element, while cameraState_ tracks how far its
 * claim on the focus has got.
 */
#pragma once

#include "game/actors/mechanisms/script/script_mechanism.h"

/// Takes the camera's focus when it is switched on.
class CMechanismWaypointCamera final : public CScriptMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::WaypointCamera;

  explicit CMechanismWaypointCamera(int id) : CScriptMechanism(id, kKind) {}

  void SetSelected(bool selected) override { SelectMarkers(selected); }
  // Leaves cameraState_ alone, so a stop that is On but still Idle claims the focus again in its
  // next Update.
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
  // Active means that the focus was requested and is expected to be held; Waiting means still On,
  // but pushed out by another camera.
  enum class CameraState { Idle, Active, Waiting };

  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  bool HasLostFocus() const;
  void SetActive(bool on);
  void SetCameraState(CameraState next);

  CameraStop stop_;
  CameraState cameraState_ = CameraState::Idle;
  CameraState savedCameraState_ = CameraState::Idle;
};
