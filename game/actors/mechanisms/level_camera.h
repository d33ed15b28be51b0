#pragma once

#include "game/actors/mechanisms/activation_chain.h"
#include "game/actors/mechanisms/camera_presets.h"

class CMechanism;
class CMechanismWaypointCamera;

/// Moves the camera's focus between the hero and the waypoint cameras that show an activation chain, and
/// holds the chain.
class CLevelCamera {
 public:
  /// Abandons the chain and the focus: for the start and the end of a level, and for a checkpoint's restore.
  void Reset();

  /// Whether the game is in its play state and no chain runs.
  bool CanStartChain() const { return chain_.CanStart(); }
  /// Activates the mechanism and starts on its dependents. Does nothing at all unless CanStartChain.
  void StartActivationChain(CMechanism& mechanism, bool value) { chain_.Start(mechanism, value, *this); }
  /// Once a frame: the running chain's steps, or while none runs, the watch on a hero left off screen.
  void UpdateActivationChain();
  /// Once a frame, after UpdateActivationChain.
  void UpdateFollow();

  ChainState GetChainState() const { return chain_.State(); }
  bool IsChainIdle() const { return chain_.IsIdle(); }
  /// The mechanism that started the running chain, or null.
  const CMechanism* ChainSource() const { return chain_.Source(); }

  /// The waypoint camera asks for the focus, or gives it back. Does nothing while play is disabled.
  void SetWaypointCamera(CMechanismWaypointCamera& camera, bool on);
  /// The one that holds the focus, or null.
  const CMechanismWaypointCamera* FocusCamera() const { return focusCamera_; }
  /// Makes a move that starts within the next two frames a cut.
  void RequestInstantCut() { instantCutFrames = 2; }
  /// From the start of a move of the focus until it arrives; even a cut, until the next UpdateFollow.
  bool IsInFlight() const { return moving_ && stillMoving_; }
  /// Gives the focus back to the hero; a focus that has left the hero moves back to it.
  void ReturnToHero();
  /// For the end of a chain: a hero off screen is counted afresh.
  void RestartOffScreenPatience() { offScreenTimer_ = 0; }

  /// Counted down by the world.
  int instantCutFrames = 0;
  /// A chain is showing something: heroes take no orders meanwhile.
  bool chainNeedsCamera = false;
  /// The camera frames `focusPoint` in place of the current hero.
  bool focusActive = false;
  Tresk::Vector3 focusPoint;
  CameraPresetDelta framing;

 private:
  /// One end of a move of the focus.
  struct Shot {
    Tresk::Vector3 point;
    CameraPresetDelta framing;
  };

  void UpdateIdle();
  void Retarget(bool toWaypoint);
  Tresk::Vector3 PresentFocus() const;
  void ResetPreset();
  static bool IsHeroOffScreen();

  CActivationChain chain_;
  float offScreenTimer_ = 0;

  CMechanismWaypointCamera* focusCamera_ = nullptr;
  /// From the start of a move until the focus is back on the hero.
  bool moving_ = false;
  /// Even a cut is in flight until the next UpdateFollow.
  bool stillMoving_ = false;
  bool targetIsHero_ = true;
  bool focusValid_ = false;
  Shot start_;
  Shot target_;
  float progress_ = 0;
  /// Progress per second.
  float rate_ = 0;
  int followedHero_ = -1;
};
