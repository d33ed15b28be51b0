#pragma once

#include "engine/core/memory/pool_ptr.h"
#include "game/base/game_pool.h"
#include "game/world/level/view_mode.h"

class CSection;

/// Holds the level's pool and, while a level is loaded, its section.
class CLevel {
 public:
  CLevel();
  ~CLevel();

  void CreateSection();
  void DestroySection();
  /// Null outside a level.
  CSection* Section() const { return section_.get(); }
  GamePool& Pool() { return pool_; }

  /// Reads the game manager's current level. False when that failed, and the default level stands in.
  bool LoadLevelFile();
  void ApplyLightPresets();

  ViewMode viewMode = ViewMode::Play;

 private:
  GamePool pool_;
  Tresk::PoolPtr<CSection> section_;
};
