#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/base/manager_base.h"
#include "game/framework/progress/campaign_sequence.h"

enum class MusicChange { None, AtOnce, Crossfade };

/// Records the music that the menus ask for. The game loads no sound event, so none of it is heard.
class CSoundManager : public CManagerBase {
 public:
  CSoundManager() : CManagerBase(UpdatePriority::AfterLogic) {}

  void LoadTunables();
  /// Asking for the current music changes nothing.
  void SetMusic(std::string_view name, float fadeTime);

  const std::string& CurrentMusic() const { return music_; }
  MusicChange LastChange() const { return change_; }

 private:
  std::string music_;
  MusicChange change_ = MusicChange::None;
  std::array<int, kLevelCount> levelMusic_ = {};
};
