#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/base/language.h"

inline constexpr int kWorldCount = 3;
inline constexpr int kLevelsPerWorld = 10;
inline constexpr int kLevelCount = kWorldCount * kLevelsPerWorld;
inline constexpr int kRegionCount = 6;
inline constexpr int kCutsceneCount = 25;
inline constexpr int kCampaignStepCount = kLevelCount + kCutsceneCount;
inline constexpr int kLastCampaignStep = kCampaignStepCount - 1;

/// The index of a level in every per-level table. World and level count from 0.
constexpr int LevelIndex(int world, int level) { return world * kLevelsPerWorld + level; }

/// One step of the campaign: a level or a cut-scene. The fields of the other kind are -1.
struct CampaignStep {
  bool isLevel = false;
  int world = -1;
  int level = -1;
  int cutscene = -1;
};

/// The campaign in the order of play.
extern const std::array<CampaignStep, kCampaignStepCount> kCampaignSteps;

/// The cut-scenes' files, which lie in the folder of each dubbed language.
extern const std::array<std::string_view, kCutsceneCount> kCutsceneFiles;

/// The path of a dubbed video: the French one for French, else the English one.
std::string DubbedVideoPath(LanguageId language, std::string_view fileName);

/// Whether the videos speak this language, and so need no subtitles.
constexpr bool IsDubbedLanguage(LanguageId language) {
  return language == LanguageId::ENG || language == LanguageId::FR;
}

/// Which loading screen a level shows: an offset from Package::kFirstLoadingScreen and from
/// Asset::kFirstLoadingScreen.
int LevelLoadingBackground(int world, int level);
