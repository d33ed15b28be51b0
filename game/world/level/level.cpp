/*
 * Owns the memory pool and the section built in it, and fills that section from the level file
 * chosen by the game manager's world and level. The section must have been created before
 * LoadLevelFile or ApplyLightPresets is called, since both go straight to it.
 */
#include "game/world/level/level.h"

#include "engine/core/text_format.h"
#include "game/framework/app/global_manager.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "host/system/log.h"

namespace {

constexpr size_t kPoolSize = 2 * 1024 * 1024;

}  // namespace

CLevel::CLevel() : pool_("CLevel", kPoolSize) {}

CLevel::~CLevel() = default;

void CLevel::CreateSection() {
  // A section that exists is kept, so a second call changes nothing.
  if (!section_) section_ = Tresk::MakePooled<CSection>(pool_, pool_.Heap());
}

void CLevel::DestroySection() {
  // Elements may still look at their section while they are destroyed.
  if (section_) section_->Clear();
  section_.reset();
}

bool CLevel::LoadLevelFile() {
  char path[64];
  // Both are counted from 0 here: World 0 and Level 2 give World1/Level3.dat.
  Tresk::FormatString(path, LevelFormat::kPathFormat, Game::Manager().World + 1, Game::Manager().Level + 1);
  CTaggedStream stream;
  bool ok = false;
  if (!stream.OpenFile(path) || !stream.SerializeHeader()) {
    Host::Log("%s is missing or is no level; an empty level stands in", path);
    section_->BuildDefaultLevel();
  } else if (section_->Read(stream)) {
    // Looks through all elements and uses the grid size, so it waits for the whole read.
    section_->LinkChasmProps();
    stream.ReadFooter(path);
    ok = true;
  } else {
    Host::Log("%s is damaged near offset %zu; an empty level stands in", path, stream.Position());
  }
  Game::Hub().UpdatePoolStats();
  return ok;
}

void CLevel::ApplyLightPresets() {
  CLevelLighting& lighting = Game::World().lighting;
  // Replaces the tuned presets that the level started with by the section's.
  lighting.presets = section_->lightPresets;
  lighting.ApplyToRenderer();
}
