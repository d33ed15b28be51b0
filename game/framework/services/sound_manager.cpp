/*
 * Turns the tuned track numbers of the levels into indices, and keeps the name and manner of the
 * last music change asked for.
 */
#include "game/framework/services/sound_manager.h"

#include <algorithm>

#include "game/framework/data/tunables.h"

namespace {

constexpr int kTrackCount = 17;

}  // namespace

void CSoundManager::LoadTunables() {
  for (int world = 0; world < kWorldCount; ++world) {
    for (int level = 0; level < kLevelsPerWorld; ++level) {
      const int trackFromOne = TunableInt("Music_Ingame_W%02d_L%02d", world + 1, level + 1);
      // Tuned numbers count from 1 and stored ones from 0: 17 becomes 16, as does 40, and 0 or
      // less becomes -1.
      levelMusic_[LevelIndex(world, level)] = std::clamp(trackFromOne, 0, kTrackCount) - 1;
    }
  }
}

void CSoundManager::SetMusic(std::string_view name, float fadeTime) {
  if (name == music_) return;
  music_ = name;
  change_ = fadeTime > 0.0f ? MusicChange::Crossfade : MusicChange::AtOnce;
}
