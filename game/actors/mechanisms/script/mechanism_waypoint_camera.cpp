/*
 * Asks the level camera for its focus while the mechanism is On, and notices in Update when
 * another camera has taken it. A stop with a hold time then switches itself off, while one without
 * stays On and waits until no camera holds the focus. Each change of state goes through
 * SetCameraState, except a restore, which writes the field alone.
 */
#include "game/actors/mechanisms/script/mechanism_waypoint_camera.h"

#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

namespace {

constexpr Tresk::Color kActiveColour{0, 1, 1, 1};
constexpr Tresk::Color kInactiveColour{0, 0, 1, 1};

}  // namespace

bool CMechanismWaypointCamera::LoadExtra(CTaggedStream& stream) {
  // Braced initialisers run from left to right, so these reads follow the byte order that
  // SaveExtra writes.
  stop_ = {stream.ReadU8() != 0, stream.ReadU8(), stream.ReadF32(), stream.ReadF32(), stream.ReadF32()};
  // An out-of-range preset makes the load fail, so stop_ never goes on to index past the presets.
  return stop_.presetIndex < MechanismFormat::kCameraPresetCount;
}

void CMechanismWaypointCamera::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(stop_.followHero);
  stream.WriteU8(stop_.presetIndex);
  stream.WriteF32(stop_.moveInTime);
  stream.WriteF32(stop_.moveBackTime);
  stream.WriteF32(stop_.holdTime);
}

void CMechanismWaypointCamera::Update() {
  const CMechanismWaypointCamera* holder = Game::World().LevelCamera().FocusCamera();
  if (!IsOn()) {
    if (cameraState_ != CameraState::Idle) SetCameraState(CameraState::Idle);
  } else if (cameraState_ == CameraState::Idle || (cameraState_ == CameraState::Waiting && !holder)) {
    SetCameraState(CameraState::Active);
  } else if (HasLostFocus()) {
    // With holdTime 0 the stop stays On and becomes Waiting. Once FocusCamera() is null, the
    // branch above makes it Active again.
    if (stop_.holdTime > 0) return Finish();
    SetCameraState(CameraState::Waiting);
  }
}

bool CMechanismWaypointCamera::HasLostFocus() const {
  return cameraState_ == CameraState::Active && Game::World().LevelCamera().FocusCamera() != this;
}

void CMechanismWaypointCamera::Finish() {
  state.On = false;
  SetCameraState(CameraState::Idle);
}

void CMechanismWaypointCamera::SaveCheckpoint() {
  // A chain that ends with this stop saves before the next Update, and a restore would fly here again.
  if (HasLostFocus() && stop_.holdTime > 0) Finish();
  CMechanism::SaveCheckpoint();
  savedCameraState_ = cameraState_;
}

void CMechanismWaypointCamera::RestoreCheckpoint() {
  CMechanism::RestoreCheckpoint();
  // Set directly, so this line neither calls the level camera nor recolours the marker. If Active
  // comes back while another camera has the focus, the next Update treats it as lost.
  cameraState_ = savedCameraState_;
}

void CMechanismWaypointCamera::SetCameraState(CameraState next) {
  cameraState_ = next;
  SetActive(next == CameraState::Active);
}

void CMechanismWaypointCamera::SetActive(bool on) {
  Game::World().LevelCamera().SetWaypointCamera(*this, on);
  SetMarkerColour(on ? kActiveColour : kInactiveColour);
}
