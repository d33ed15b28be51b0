#pragma once

#include <array>
#include <cstdint>

#include "game/framework/progress/campaign_sequence.h"

struct LevelResult;

/// What one level is tuned to.
struct LevelTuning {
  /// From a number whose bytes, lowest first, are heroes counted from 1; the first of them starts.
  void SetHeroes(int32_t packedHeroes);

  int StartHero = 0;
  /// Bit h: hero h can be played.
  uint32_t LevelHeroMask = 1;
  float ParTime = 0;  ///< Seconds.
  int ParDefeats = 0;
  int CollectibleCount = 0;
};

/// The points of a level's score. Penalties are negative.
struct ScoreTuning {
  /// Never below 0.
  int32_t ComputeScore(const LevelResult& result) const;

  int ScoreObjective = 0;
  int ScoreBonusFound = 0;
  /// For each second under par, and over it.
  int ScoreTimeParPositive = 0;
  int ScoreTimeParNegative = 0;
  /// For each defeat.
  int ScoreEnemyAlert = 0;
  int ScoreCollectibleTaken = 0;
};

/// The game manager's tunables: `Game::Manager().Tuning()`.
struct GameTuning : ScoreTuning {
  void Load();

  /// Seconds for which the stick must be held in its walking range before the hero sets off.
  float GamepadDelayWalk = 0;
  /// Every level starts with every key.
  bool KeyringFull = false;
  bool UseLevelsTest = false;
  /// By LevelIndex.
  std::array<LevelTuning, kLevelCount> levels;

  /// The level, counted from 1, from which each part of the HUD is shown.
  int HudUnlockInventory = 0;
  int HudUnlockKeyring = 0;
  int HudUnlockCollectibles = 0;
  int HudUnlockCamera = 0;
};
