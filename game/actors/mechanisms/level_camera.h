#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"
#include "game/actors/mechanisms/camera_presets.h"

class CMechanism;
class CMechanismWaypointCamera;

enum class ChainState { Idle, Delay, ApplyGroup, WaitCamera, Hold };

/// Runs the activation chain, which carries a mechanism's change to its dependents group by group, and moves
/// the camera's focus between the hero and the waypoint cameras that show it.
class CLevelCamera {
 public:
  /// Abandons the chain and the focus: for the start and the end of a level, and for a checkpoint's restore.
  void Reset();

  /// Whether the game is in its play state and no chain runs.
  bool CanStartChain() const;
  /// Activates the mechanism and starts on its dependents. Does nothing at all unless CanStartChain.
  void StartActivationChain(CMechanism& mechanism, bool value);
  void UpdateActivationChain();
  /// Once a frame, after UpdateActivationChain.
  void UpdateFollow();

  ChainState GetChainState() const { return chainState_; }
  bool IsChainIdle() const { return chainState_ == ChainState::Idle; }
  /// The mechanism that started the running chain, or null.
  const CMechanism* ChainSource() const { return chainSource_; }

  /// The waypoint camera asks for the focus, or gives it back. Does nothing while play is disabled.
  void SetWaypointCamera(CMechanismWaypointCamera& camera, bool on);
  /// The one that holds the focus, or null.
  const CMechanismWaypointCamera* FocusCamera() const { return focusCamera_; }
  /// Makes a move that starts within the next two frames a cut.
  void RequestInstantCut() { instantCutFrames = 2; }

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

  void CollectChangedDependents(const CMechanism& mechanism);
  bool ChainNeedsCamera() const;
  bool GroupHasCameraStop() const;
  void ApplyGroup(uint32_t kindMask);
  void NextGroup();
  void EndChain();
  void UpdateIdle();
  // Each step returns whether the chain goes on in this frame.
  bool StepChain();
  bool StepDelay();
  bool StepApplyGroup();
  bool StepWaitCamera();
  bool StepHold();

  bool IsInFlight() const { return moving_ && stillMoving_; }
  void Retarget(bool toWaypoint);
  void ReturnToHero();
  Tresk::Vector3 PresentFocus() const;
  void ResetPreset();
  static bool IsHeroOffScreen();

  ChainState chainState_ = ChainState::Idle;
  float holdTimer_ = 0;
  float delayTimer_ = 0;
  float offScreenTimer_ = 0;
  CMechanism* chainSource_ = nullptr;
  /// The dependents still to be applied; those of `groupPriority_` lead.
  Tresk::Array<CMechanism*> queue_;
  int groupPriority_ = 0;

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
