#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"

class CLevelCamera;
class CMechanism;

enum class ChainState { Idle, Delay, ApplyGroup, WaitCamera, Hold };

/// Carries a mechanism's change to its dependents, one group of equal priority at a time, and waits while the
/// level camera shows a group through a waypoint camera. The level camera holds it and is passed to each
/// call.
class CActivationChain {
 public:
  /// Whether the game is in its play state and no chain runs.
  bool CanStart() const;
  /// Activates the mechanism and starts on its dependents. Does nothing at all unless CanStart.
  void Start(CMechanism& mechanism, bool value, CLevelCamera& camera);
  /// Runs the steps that the frame allows. Only while a chain runs.
  void Update(CLevelCamera& camera);

  ChainState State() const { return state_; }
  bool IsIdle() const { return state_ == ChainState::Idle; }
  /// The mechanism that started the running chain, or null.
  const CMechanism* Source() const { return source_; }

 private:
  void CollectChangedDependents(const CMechanism& mechanism);
  bool NeedsCamera() const;
  bool GroupHasCameraStop() const;
  void ApplyGroup(uint32_t kindMask);
  void NextGroup();
  void End(CLevelCamera& camera);
  // Each step returns whether the chain goes on in this frame.
  bool Step(CLevelCamera& camera);
  bool StepDelay();
  bool StepApplyGroup(CLevelCamera& camera);
  bool StepWaitCamera(CLevelCamera& camera);
  bool StepHold(CLevelCamera& camera);

  ChainState state_ = ChainState::Idle;
  float holdTimer_ = 0;
  float delayTimer_ = 0;
  CMechanism* source_ = nullptr;
  /// The dependents still to be applied; those of `groupPriority_` lead.
  Tresk::Array<CMechanism*> queue_;
  int groupPriority_ = 0;
};
