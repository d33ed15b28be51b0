/*
 * Works out text keys, the guard rule and the loading picture from a level's index or from the
 * campaign's current world and level.
 */
#include "game/interface/presentation/level_facts.h"

#include <algorithm>

#include "engine/graphics/device/texture.h"
#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/menu/numbered_items.h"

int CampaignLevel() { return LevelIndex(Game::Campaign().world, Game::Campaign().level); }

// Indexes start at 0 and keys at 1, so level 0 gives "LEVEL_01_NAME".
std::string LevelNameKey(int level) { return Numbered("LEVEL_%02d_NAME", level + 1); }
std::string LevelSubnameKey(int level) { return Numbered("LEVEL_%02d_SUBNAME", level + 1); }

bool IsUnguardedLevel(int level) {
  constexpr int kUnguardedLevels[] = {LevelIndex(0, 0), LevelIndex(0, 1), LevelIndex(2, 3),
                                      LevelIndex(2, 7), LevelIndex(2, 8), LevelIndex(2, 9)};
  return std::ranges::count(kUnguardedLevels, level) != 0;
}

void ShowLevelPicture() {
  const int picture = LevelLoadingBackground(Game::Campaign().world, Game::Campaign().level);
  // The picture number is added to the first asset's, so the loading screens must have consecutive
  // asset numbers.
  Game::Renderer().SetScreenTexture(TextureAsset(Asset::kFirstLoadingScreen + picture).Get(),
                                    PictureFit::Fill);
}
