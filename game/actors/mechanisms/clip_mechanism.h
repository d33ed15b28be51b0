#pragma once

#include "game/actors/mechanisms/mechanism.h"

/// A mechanism whose model has one clip for each of its states, in their order. The clips of the states
/// `kLooping` loop; the others are transitions. `State::None` lasts until the first ApplyState.
template <class State, State... kLooping>
class CClipMechanism : public CMechanism {
 public:
  State AnimState() const { return animState_; }

 protected:
  using CMechanism::CMechanism;

  /// Starts the state's clip from its beginning.
  void SetAnimState(State next) {
    animState_ = next;
    if (next != State::None) PlayClip(static_cast<int>(next), ((next == kLooping) || ...));
  }

  void AdvanceIf(bool condition, State next) {
    if (condition) SetAnimState(next);
  }
  void AdvanceAfterClip(State next) { AdvanceIf(HasClipFinished(), next); }
  /// A transition whose first pose is to show at once.
  void StartTransition(State next) {
    SetAnimState(next);
    UpdateRootAfterStartup();
  }
  void StartTransitionIf(bool condition, State next) {
    if (condition) StartTransition(next);
  }

 private:
  State animState_ = State::None;
};

enum class OpenState { None = -1, Closed, Opening, Open, Closing };

/// A mechanism that opens and closes; unless the kind says otherwise, with On.
class COpeningMechanism : public CClipMechanism<OpenState, OpenState::Closed, OpenState::Open> {
 public:
  void ApplyState() override { ShowAtRest(IsOn()); }
  /// A change of On during a transition waits for its end.
  void Update() override {
    switch (AnimState()) {
      case OpenState::Closed: return AdvanceIf(IsOn(), OpenState::Opening);
      case OpenState::Opening: return AdvanceAfterClip(OpenState::Open);
      case OpenState::Open: return AdvanceIf(!IsOn(), OpenState::Closing);
      case OpenState::Closing: return AdvanceAfterClip(OpenState::Closed);
      case OpenState::None: return;
    }
  }

  bool IsOpen() const { return AnimState() == OpenState::Open; }

 protected:
  using CClipMechanism::CClipMechanism;

  void ShowAtRest(bool open) { SetAnimState(open ? OpenState::Open : OpenState::Closed); }
};
