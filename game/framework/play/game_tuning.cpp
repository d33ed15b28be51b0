/*
 * Reads the tunables of play and turns a level's result into its score. GameTuning::Load fills the
 * general values, then one LevelTuning for each level. ComputeScore uses the points loaded there,
 * but takes the par time and the objectives from the result it is given.
 */
#include "game/framework/play/game_tuning.h"

#include <algorithm>

#include "engine/core/math/scalar.h"
#include "game/actors/heroes/hero_types.h"
#include "game/framework/data/tunables.h"
#include "game/framework/progress/campaign_state.h"

namespace {

LevelTuning ReadLevel(int worldNumber, int levelNumber) {
  LevelTuning level;
  level.SetHeroes(TunableInt("Player_Ready_W%02d_L%02d", worldNumber, levelNumber));
  level.ParTime = Tunable("Score_Par_Time_W%02d_L%02d", worldNumber, levelNumber);
  level.ParDefeats = TunableInt("Score_Par_Defeat_W%02d_L%02d", worldNumber, levelNumber);
  level.CollectibleCount = TunableInt("Score_Nb_Collectible_W%02d_L%02d", worldNumber, levelNumber);
  return level;
}

}  // namespace

void LevelTuning::SetHeroes(int32_t packedHeroes) {
  StartHero = 0;
  LevelHeroMask = 0;
  for (int byte = 0; byte < 4; ++byte) {
    // Example: 0x0102 has 2 in its lowest byte, so hero 1 starts, and 1 in the next, which adds
    // hero 0; the mask is 3. An empty byte becomes -1 and is skipped.
    const int hero = (packedHeroes >> 8 * byte & 0xFF) - 1;
    if (!Hero::IsValid(hero)) continue;
    if (byte == 0) StartHero = hero;
    LevelHeroMask |= 1u << hero;
  }
  // When the lowest byte names no valid hero, hero 0 starts and is made playable here.
  LevelHeroMask |= 1u << StartHero;
}

int32_t ScoreTuning::ComputeScore(const LevelResult& result) const {
  const double objectives = result.DefeatsWithinPar + result.TimeWithinPar + result.AllCollectibles;
  // Rounds to the nearest second: 1.4 over par counts as 1, and 2 under as -2.
  const double secondsOver = Tresk::FloorF(result.ResultPlayTime - result.ResultParTime + 0.5f);

  double score = ScoreObjective * objectives;
  if (result.BonusFound) score += ScoreBonusFound;
  // The time under par is negated, so both factors count whole seconds upwards.
  score += secondsOver >= 0 ? ScoreTimeParNegative * secondsOver : ScoreTimeParPositive * -secondsOver;
  score += static_cast<double>(result.CollectiblesTaken) * ScoreCollectibleTaken;
  score += static_cast<double>(result.Defeats) * ScoreEnemyAlert;
  return std::max(Tresk::TruncateToInt(score), 0);
}

void GameTuning::Load() {
  GamepadDelayWalk = Tunable("Player_Gamepad_Delay_Walk");
  KeyringFull = Tunable("Keyring_Full") > 0;
  UseLevelsTest = Tunable("Use_Levels_Test") > 0;

  ScoreObjective = TunableInt("Score_Objective");
  ScoreBonusFound = TunableInt("Score_Bonus_Found");
  ScoreTimeParPositive = TunableInt("Score_Time_Par_Positive");
  ScoreTimeParNegative = TunableInt("Score_Time_Par_Negative");
  ScoreEnemyAlert = TunableInt("Score_Enemy_Alert");
  ScoreCollectibleTaken = TunableInt("Score_Collectible_Taken");

  // Indices start at 0, the tunables' names at 1: world 0, level 0 reads W01_L01.
  for (int world = 0; world < kWorldCount; ++world) {
    for (int level = 0; level < kLevelsPerWorld; ++level)
      levels[LevelIndex(world, level)] = ReadLevel(world + 1, level + 1);
  }

  HudUnlockInventory = TunableInt("HUD_Unlocking_Inventory");
  HudUnlockKeyring = TunableInt("HUD_Unlocking_Keyring");
  HudUnlockCollectibles = TunableInt("HUD_Unlocking_Collectibles");
  HudUnlockCamera = TunableInt("HUD_Unlocking_Camera");
}
