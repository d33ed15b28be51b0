/*
 * Small helpers for pages: building numbered item names, copying pictures, writing counters and
 * measuring how wide the screen is.
 */
#include "game/interface/pages/page_parts.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "game/framework/flow/profile_manager.h"
#include "game/framework/game.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/menu/items.h"

namespace {

constexpr int kMarksPerLevel = 3;
constexpr int kLargestCount = 99;
constexpr float kNarrowAspect = 4.0f / 3;
constexpr float kWideAspect = 16.0f / 9;

// Pads to two places: 5 of 30 becomes " 5/30". Capping the count keeps it to two digits in the
// small buffer.
void ShowCount(Menu::CItem& counter, int count, int total) {
  char text[8];
  Tresk::FormatString(text, "%2d/%2d", std::min(count, kLargestCount), total);
  counter.Require<Menu::CItemText>("TEXT").SetString(text);
}

}  // namespace

// The pattern must take exactly one int, and the result has to fit 64 characters with its
// terminator.
std::string Numbered(const char* pattern, int number) {
  char name[64];
  Tresk::FormatString(name, pattern, number);
  return name;
}

void CopyPicture(Menu::CItem& target, Menu::CItem& source) {
  auto* to = target.As<Menu::CItemNineGrid>();
  const auto* from = source.As<Menu::CItemNineGrid>();
  if (to && from) to->CopySprite(*from);
}

void ShowProgressCounters(Menu::CItem& book, Menu::CItem& compass) {
  ShowCount(book, Game::Profile().CountFlaggedLevels(), kLevelCount);
  ShowCount(compass, Game::Profile().CountProgressBits(), kLevelCount * kMarksPerLevel);
}

// A 16:10 screen gives (1.6 - 1.333) / 0.444 = 0.6.
float ScreenWideness() {
  return Tresk::Saturate((GameRenderer::ScreenAspect() - kNarrowAspect) / (kWideAspect - kNarrowAspect));
}
