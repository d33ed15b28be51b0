/*
 * Checks, without an engine, how one packed integer becomes a starting hero and a mask of heroes,
 * and how a level's result becomes a score.
 */
#include "game/framework/play/game_tuning.h"

#include <gtest/gtest.h>

#include "game/framework/progress/campaign_state.h"

namespace {

TEST(LevelTuning, UnpacksTheStartingHeroAndThoseAvailable) {
  struct Case {
    int32_t packed;
    int start;
    uint32_t mask;
  };
  // Bytes count heroes from 1, the lowest being the one who starts. 0x02040003 holds 3, 0, 4, 2:
  // hero 2 starts, 0 and 4 are skipped, and bits 2 and 1 are set.
  for (const Case& c :
       {Case{0x030201, 0, 0b111}, Case{3, 2, 0b100}, Case{0, 0, 0b001}, Case{0x0102, 1, 0b011},
        Case{0x0309, 0, 0b101}, Case{0x02040003, 2, 0b110}, Case{-1, 0, 0b001}}) {
    LevelTuning level;
    level.SetHeroes(c.packed);
    EXPECT_EQ(level.StartHero, c.start) << c.packed;
    EXPECT_EQ(level.LevelHeroMask, c.mask) << c.packed;
  }
}

TEST(Score, AddsObjectivesAndFindsAndCountsTimeToTheNearestSecond) {
  const ScoreTuning tuning{.ScoreObjective = 1000,
                           .ScoreBonusFound = 500,
                           .ScoreTimeParPositive = 10,
                           .ScoreTimeParNegative = -3,
                           .ScoreEnemyAlert = -200,
                           .ScoreCollectibleTaken = 40};
  LevelResult result{.DefeatsWithinPar = true, .AllCollectibles = true, .ResultParTime = 90};
  // Two objectives give 2000. 90.5 s counts as 91, one second over par, and costs 3; 89.4 s counts
  // as 89 and earns 10. At 9000 s the penalty exceeds 2000 and the score stops at 0.
  for (const auto& [seconds, score] :
       {std::pair{90.4f, 2000}, {90.5f, 1997}, {89.5f, 2000}, {89.4f, 2010}, {60.0f, 2300}, {9000.0f, 0}}) {
    result.ResultPlayTime = seconds;
    EXPECT_EQ(tuning.ComputeScore(result), score) << seconds;
  }

  result.ResultPlayTime = 90;
  result.TimeWithinPar = result.BonusFound = true;
  result.CollectiblesTaken = 3;
  result.Defeats = 2;
  EXPECT_EQ(tuning.ComputeScore(result), 3000 + 500 + 120 - 400);
}

}  // namespace
