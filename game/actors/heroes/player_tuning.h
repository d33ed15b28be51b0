#pragma once

#include "game/framework/data/tunables.h"

/// Lengths are in world units, durations in seconds.
struct PlayerTuning {
  float hideoutJumpLength = 0;
  /// A hero who may choose runs to a place at least this far away.
  float runDistance = 0;
  /// Radians per second: of a small correction, and of a half turn.
  float TurnRateFast = 0;
  float TurnRateSlow = 0;
  /// How long a hero stands before an idle break, and how long the break lasts.
  float waitMin = 0;
  float waitMax = 0;
  float idleMin = 0;
  float idleMax = 0;
  /// The fades into another gait, and into balancing on a platform.
  float gaitBlendDuration = 0;
  float unstableBlendDuration = 0;
};

const PlayerTuning& HeroTuning();
/// Acts on the first pass.
void LoadPlayerTuning(TuningPass pass);
