/*
 * Reads the campaign's totals from the profile and writes each as a count out of its maximum.
 */
#include "game/interface/pages/progress_counters.h"

#include <algorithm>
#include <bit>

#include "engine/core/text_format.h"
#include "game/framework/game.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/presentation/level_facts.h"

namespace {

// Only the count is capped; the total is printed as given.
void ShowCount(Menu::CItem& counter, int count, int total) {
  char text[8];
  Tresk::FormatString(text, "%2d/%2d", std::min(count, kLargestShownCount), total);
  counter.Require<Menu::CItemText>("TEXT").SetString(text);
}

}  // namespace

void ShowProgressCounters(Menu::CItem& book, Menu::CItem& compass) {
  ShowCount(book, Game::Profile().CountFlaggedLevels(), kLevelCount);
  // The maximum is the number of bits in the mask for each level, so it follows the mask if marks
  // are added.
  ShowCount(compass, Game::Profile().CountProgressBits(),
            kLevelCount * std::popcount(Objective::kCompassMarks));
}
