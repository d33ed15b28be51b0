/*
 * Collects from the flow, the world and the game manager what the camera presets need, as one
 * snapshot per call. The defeat pose is filled in every flow state, the focus points only in a
 * level.
 */
#include "game/framework/view/camera_subjects.h"

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/world/level/game_world.h"

CameraSubjects CameraSubjects::Gather() {
  const CGameManager& manager = Game::Manager();
  const DefeatScene& defeat = manager.Defeat();
  CameraSubjects subjects;
  subjects.defeatPose = {defeat.cameraPosition, defeat.cameraFov, defeat.cameraAngleX, defeat.cameraAngleY};
  if (Game::Flow().CurrentState() != FlowState::InGame) return subjects;

  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  // Without a current hero the focus falls back to the origin, so the presets still get a valid
  // pose.
  const Tresk::Vector3 heroPosition = hero ? hero->Position() : Tresk::Vector3::Zero;
  const CLevelCamera& levelCamera = Game::World().LevelCamera();
  subjects.extraDistance = levelCamera.framing.distance;
  subjects.extraFov = levelCamera.framing.focal;
  // The framing offset belongs to the level camera's focus point and is not added when the hero is
  // followed.
  subjects.playFocus =
      levelCamera.focusActive ? levelCamera.focusPoint + levelCamera.framing.offset : heroPosition;
  subjects.zoomFocus = heroPosition;
  subjects.freeLookFocus = heroPosition + manager.FreeLookOffset();
  // Clamping comes after the focus is chosen, so it holds for the level camera's point too. The
  // free-look focus is not clamped here.
  manager.ClampToCameraZone(subjects.playFocus);
  manager.ClampToCameraZone(subjects.zoomFocus);
  return subjects;
}
