#pragma once

#include <array>
#include <cstdint>

#include "game/base/play_mode.h"
#include "game/framework/progress/campaign_sequence.h"

/// How the level being played, or played last, has gone. The game manager fills it in.
struct LevelResult {
  bool ResultValid = false;
  bool DefeatsWithinPar = false;
  bool TimeWithinPar = false;
  bool AllCollectibles = false;
  /// The level's artwork has been found, now or in an earlier play.
  bool BonusFound = false;
  int32_t Score = 0;
  uint32_t CollectiblesTaken = 0;
  uint32_t CollectiblesTotal = 0;
  float ResultPlayTime = 0.0f;  ///< Seconds.
  float ResultParTime = 0.0f;   ///< Seconds.
  uint32_t Defeats = 0;
  uint32_t ResultParDefeats = 0;
};

/// The factors whose product is the volume of one group of sounds.
struct VolumeFactors {
  float option = 1.0f;  ///< 1 or 0, by the profile's sound or music option.
  std::array<float, 2> others = {1.0f, 1.0f};
};

/// Where the player is in the campaign. It is not saved: the profile's furthest step is what persists.
struct CampaignState {
  /// Chooses the level that is loaded next, for normal play.
  void SelectLevel(int newWorld, int newLevel);
  /// Sets `region` to that of the current step.
  void RefreshStepRegion();
  /// Whether a change of region is awaited and the current step lies in another region than the one before.
  bool RegionChangedAtStep() const;

  /// The world map's region, 0 to 5.
  int region = 0;
  /// Index into kCampaignSteps.
  int step = 0;
  /// Set by the score page; cleared by the world map once it has shown the flight, and by the ending.
  bool regionChangePending = false;
  PlayMode startMode = PlayMode::Play;
  /// From 0; kWorldCount at the ending.
  int world = 0;
  int level = 0;
  /// kCutsceneCount at the ending.
  int cutscene = 0;
  /// The cut-scene is being played on its own, from the level-select page.
  bool replayCutscene = false;
  LevelResult result;
  std::array<VolumeFactors, 2> soundVolumes;
  VolumeFactors musicVolume;
  /// The credits were opened through the flow, and so lead to the title page instead of the options.
  bool creditsAfterEnding = false;
  /// Asks the level-select page to open on the current step's card.
  bool focusCurrentStep = false;
};
