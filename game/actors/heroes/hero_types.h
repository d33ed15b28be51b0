#pragma once

#include "game/base/hero.h"

enum class PlayerState {
  None = -1,
  Idle,
  IdleBreakStart,
  IdleBreakLoop,
  IdleBreakEnd,
  IdleVariant,
  Arrive,
  Turn,
  Move,
  Stop,
  HideoutEnter,
  Hidden,
  HideoutLeave,
  OnPlatform,
  UseMechanism,
  ReadClue,
  PickStatue,
  PutOnStand,
  SwapOnStand,
  Victory,
  Defeated,

  /// From here on each hero has states of their own, which share their numbers.
  Ability,

  AveranZoomIn = Ability,
  AveranRaiseMedal,
  AveranGatherLight,
  AveranReleaseLight,

  OruCrossing = Ability,

  VekZoomIn = Ability,
  VekReadBook,
  VekCloseBook,
};

/// The clips of a hero's body, by their place in its animation set.
enum class HeroAnimation {
  Idle,
  IdleBreakStart,
  IdleBreakLoop,
  IdleBreakEnd,
  IdleVariantA,
  IdleVariantB,
  StealthIdle,
  Balance,
  Defeat,
  Victory,
  Walk,
  WalkStop,
  StealthWalk,
  StealthStop,
  Run,
  RunStop,
  JumpIn,
  JumpOut,
  /// Averan raises the medal, Oru crawls, Vek reads.
  Special,
  Count,
};

/// The clips of the bird.
enum class QuoloAnimation { Perch, Hover, Fly, TakeOff, Land, Defeat, Victory, Balance, Count };
