/*
 * Keeps the heroes' tunables in one shared record that is filled on the first tuning pass and
 * handed out by reference; until then its values are zero.
 */
#include "game/actors/heroes/player_tuning.h"

#include "engine/core/math/scalar.h"

namespace {

PlayerTuning tuning;

// A half turn is Pi radians, so 0.5 seconds gives 2 * Pi radians per second. A duration of zero or
// less counts as one second, which avoids the division.
float TurnRateOf(float halfTurnSeconds) {
  return halfTurnSeconds > 0 ? Tresk::Pi / halfTurnSeconds : Tresk::Pi;
}

}  // namespace

const PlayerTuning& HeroTuning() { return tuning; }

void LoadPlayerTuning(TuningPass pass) {
  if (pass != TuningPass::First) return;
  tuning = {
      .hideoutJumpLength = Tunable("Player_Length_Jump_Hideout"),
      .runDistance = Tunable("Player_Threshold_Distance_Walk_Run"),
      .TurnRateFast = TurnRateOf(Tunable("Player_Duration_HalfTurn_Min")),
      .TurnRateSlow = TurnRateOf(Tunable("Player_Duration_HalfTurn_Max")),
      .waitMin = Tunable("Player_Duration_Wait_Min"),
      .waitMax = Tunable("Player_Duration_Wait_Max"),
      .idleMin = Tunable("Player_Duration_Idle_Min"),
      .idleMax = Tunable("Player_Duration_Idle_Max"),
      .gaitBlendDuration = Tunable("Player_Interp_Duration_Stealth"),
      .unstableBlendDuration = Tunable("Player_Interp_Duration_Unstable"),
  };
}
