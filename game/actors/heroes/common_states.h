/*
 * Declares the Enter, Update and Exit functions of the shared hero states, plus the small steps
 * those functions reuse. A call arrives with a PlayerState, Handlers picks the row for that state,
 * and the chosen function runs on the hero behind hero_. Progress such as a pending cue or a
 * statue in hand lives in the hero, so whatever an Enter sets up there has to be undone by an
 * Exit.
 */
#pragma once

#include "game/actors/characters/actor_state.h"
#include "game/actors/heroes/hero_types.h"

class CPlayer;

/// The states that every hero has, run on one of them. It holds nothing of its own, and works on the hero's
/// fields as the hero's own code would; only CPlayer runs it, from ChangeState and Update.
class CommonStates {
 private:
  // The constructor and the handlers are private, so this is what lets CPlayer build and run the
  // object.
  friend class CPlayer;

  explicit CommonStates(CPlayer& hero) : hero_(hero) {}

  void Enter(PlayerState state) { Handlers(state).Enter(*this); }
  void Update(PlayerState state, float dt) { Handlers(state).Update(*this, dt); }
  void Exit(PlayerState state) { Handlers(state).Exit(*this); }

  // Static because a row depends on the state alone; the hero comes in through *this when the row
  // is run.
  static ActorStateHandlers<CommonStates> Handlers(PlayerState state);

  void PlayStance();
  void PlayGait(bool inStep);
  bool WantsToRun() const;
  bool IsCrossingAhead() const;
  void ChangeGait();
  void StartAction();
  void EndAction();
  void IdleAfterClip(float dt);
  void TurnSlowly(float dt);

  void EnterIdle();
  void UpdateIdle(float dt);
  void EnterIdleBreakStart();
  void UpdateIdleBreakStart(float dt);
  void EnterIdleBreakLoop();
  void UpdateIdleBreakLoop(float dt);
  void EnterIdleBreakEnd();
  void EnterIdleVariant();
  void UpdateArrive(float dt);
  void EnterTurn();
  void UpdateTurn(float dt);
  void EnterMove();
  void UpdateMove(float dt);
  void EnterStop();
  void EnterOnPlatform();
  void UpdateOnPlatform(float dt);
  void EnterVictory();
  void EnterDefeated();

  void StartJump(float length, HeroAnimation clip, bool blend);
  float JumpStep() const;
  bool TakeHideoutCue(float phase);
  void TryToLeaveHideout();
  void EnterHideoutEnter();
  void UpdateHideoutEnter(float dt);
  void ExitHideoutEnter();
  void EnterHidden();
  void UpdateHidden(float dt);
  void ExitHidden();
  void EnterHideoutLeave();
  void UpdateHideoutLeave(float dt);
  void ExitHideoutLeave();

  void PutDownCarriedStatue(bool settled);
  void CarryTargetStatue();
  void UpdateUseMechanism(float dt);
  void ExitUseMechanism();
  void UpdateReadClue(float dt);
  void EnterPickStatue();
  void UpdatePickStatue(float dt);
  void ExitPickStatue();
  void EnterPutOnStand();
  void UpdatePutOnStand(float dt);
  void ExitPutOnStand();
  void UpdateSwapOnStand(float dt);

  // A plain reference, so this object must not outlive its hero.
  CPlayer& hero_;
};
