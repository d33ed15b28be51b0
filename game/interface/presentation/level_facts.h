#pragma once

#include <cstddef>
#include <string>

// What the HUD, the pages and the defeat scene all tell or show of a level. `level` is a LevelIndex.

/// Counts are shown with two digits at most.
inline constexpr int kLargestShownCount = 99;
/// The units that a number or a time has room for, as the parameter of a text.
inline constexpr size_t kTextArgumentLength = 16;

/// The level that is being loaded or played, or was last.
int CampaignLevel();

/// The keys of the COMMON rows with its name, and with that of its region.
std::string LevelNameKey(int level);
std::string LevelSubnameKey(int level);

/// Nobody can be caught in it, so that its first objective is only to reach the end.
bool IsUnguardedLevel(int level);

/// Fills the screen, behind everything else, with the loading picture of the campaign's level.
void ShowLevelPicture();
