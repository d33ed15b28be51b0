/*
 * Lays out the campaign as one flat list of 55 steps, in which a step carries either a world and
 * level or a cut-scene number. Those numbers count from 0 and index the tables here: the pair
 * picks a loading background, the cut-scene number a file name. DubbedVideoPath then puts the
 * language's folder in front of that name.
 */
#include "game/framework/progress/campaign_sequence.h"

namespace {

/// World and level as the player counts them, from 1.
constexpr CampaignStep Level(int world, int level) { return {true, world - 1, level - 1, -1}; }
// The number is an index into kCutsceneFiles.
constexpr CampaignStep Video(int cutscene) { return {false, -1, -1, cutscene}; }

// Indexed by world and level from 0: the player's level 6 of world 1 is [0][5], which gives 13.
constexpr int kLevelLoadingBackgrounds[kWorldCount][kLevelsPerWorld] = {
    {0, 0, 1, 1, 1, 13, 0, 2, 2, 14},
    {14, 0, 4, 4, 5, 5, 6, 6, 7, 15},
    {8, 8, 9, 9, 10, 10, 11, 11, 12, 12},
};

}  // namespace

// clang-format off
constexpr std::array<CampaignStep, kCampaignStepCount> kCampaignSteps = {
    Video(0), Level(1, 1), Video(1), Level(1, 2), Level(1, 3), Level(1, 4), Level(1, 5), Video(2), Level(1, 6),
    Video(3), Video(4), Level(1, 7), Level(1, 8), Level(1, 9), Video(5), Level(1, 10),

    Level(2, 1), Video(6), Video(7), Level(2, 2), Video(8), Level(2, 3), Level(2, 4), Video(9), Level(2, 5),
    Video(10), Level(2, 6), Video(11), Level(2, 7), Level(2, 8), Video(12), Video(13), Level(2, 9), Video(14),
    Level(2, 10),

    Video(15), Level(3, 1), Level(3, 2), Video(16), Level(3, 3), Video(17), Level(3, 4), Video(18), Video(19),
    Level(3, 5), Level(3, 6), Video(20), Video(21), Level(3, 7), Video(22), Level(3, 8), Video(23), Level(3, 9),
    Level(3, 10), Video(24),
};

// In the order of CampaignStep::cutscene, so Video(2) plays the third entry.
constexpr std::array<std::string_view, kCutsceneCount> kCutsceneFiles = {
    "kvt cin 00 intro.wmv", "kvt cin 01-02.wmv",  "kvt cin 05-06.wmv",  "kvt cin 06-07a.wmv",
    "kvt cin 06-07b.wmv",   "kvt cin 09-10.wmv",  "kvt cin 11-12a.wmv", "kvt cin 11-12b.wmv",
    "kvt cin 12-13.wmv",    "kvt cin 14-15.wmv",  "kvt cin 15-16.wmv",  "kvt cin 16-17.wmv",
    "kvt cin 18-19a.wmv",   "kvt cin 18-19b.wmv", "kvt cin 19-20.wmv",  "kvt cin 20-21.wmv",
    "kvt cin 22-23.wmv",    "kvt cin 23-24.wmv",  "kvt cin 24-25a.wmv", "kvt cin 24-25b.wmv",
    "kvt cin 26-27a.wmv",   "kvt cin 26-27b.wmv", "kvt cin 27-28.wmv",  "kvt cin 28-29.wmv",
    "kvt cin 30 the end.wmv",
};
// clang-format on

std::string DubbedVideoPath(LanguageId language, std::string_view fileName) {
  return std::string(language == LanguageId::FR ? ".\\Video\\VF\\" : ".\\Video\\VA\\").append(fileName);
}

// Needs a world from 0 to 2 and a level from 0 to 9; the ending's world, kWorldCount, has no row.
int LevelLoadingBackground(int world, int level) { return kLevelLoadingBackgrounds[world][level]; }
