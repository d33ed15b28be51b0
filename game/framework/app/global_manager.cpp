/*
 * Builds the game's managers in one fixed order and drives each stage of their life by walking a
 * single array. That array owns them, while the public pointer fields only give direct access to
 * the same objects. Init has to come first, since it fills the array that the other stages walk,
 * and DestroyManagers last, since it empties it.
 */
#include "game/framework/app/global_manager.h"

#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "game/framework/debug/viewer.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/services/sound_manager.h"
#include "game/framework/services/timer_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/culling_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/text/text_manager.h"

// The array of managers is declared after the pools, so it is destroyed before the pool that its
// managers live in.
CGlobalManager::CGlobalManager()
    : internalPool_("CGlobalManager/Internal", 128 * Tresk::kKilobyte),
      dataBufferPool_("CGlobalManager/DataBuffer", 4 * Tresk::kMegabyte),
      collidersPool_("CGlobalManager/Colliders", 2 * Tresk::kMegabyte) {}

template <class Manager>
void CGlobalManager::Create(Manager*& manager) {
  Tresk::PoolPtr<Manager> created = Tresk::MakePooled<Manager>(internalPool_);
  // The plain pointer is taken before the move below leaves `created` empty.
  manager = created.get();
  managers_.PushBack(std::move(created));
}

void CGlobalManager::CreateManagers() {
  Create(camera);
  Create(culling);
  Create(fade);
  Create(flow);
  Create(game);
  Create(gui);
  Create(input);
  Create(profile);
  Create(resource);
  Create(sound);
  Create(text);
  Create(timer);
  Create(viewer);
}

bool CGlobalManager::Init() {
  CreateManagers();
  bool allInitialised = true;
  // `&=` does not short-circuit: after one manager fails, the later ones are still initialised.
  for (const auto& manager : managers_) allInitialised &= manager->Init();
  return allInitialised;
}

void CGlobalManager::LoadAll() {
  for (const auto& manager : managers_) manager->Load();
}

void CGlobalManager::Update() {
  // Priority is the outer loop, so every Logic manager is done before the first AfterLogic one
  // starts. Within one priority the order of creation holds.
  for (const UpdatePriority priority :
       {UpdatePriority::Logic, UpdatePriority::AfterLogic, UpdatePriority::Interface, UpdatePriority::Last}) {
    for (const auto& manager : managers_) {
      if (manager->Priority() == priority) manager->Update();
    }
  }
  UpdatePoolStats();
  Tresk::UIGlobals::manager->Update();
}

void CGlobalManager::UnloadAll() {
  for (const auto& manager : managers_) {
    if (manager->IsLoaded()) manager->Unload();
  }
}

void CGlobalManager::Shutdown() {
  for (const auto& manager : managers_) {
    if (manager->IsInitialised() && manager.get() != resource && manager.get() != timer) manager->Shutdown();
  }
}

void CGlobalManager::DestroyManagers() {
  for (const auto& manager : managers_) {
    // Catches what Shutdown spared or what never went through it.
    if (manager->IsInitialised()) manager->Shutdown();
  }
  // Freeing waits until the loop above is done, so a manager's Shutdown can still reach the
  // others.
  for (auto& manager : managers_) manager.reset();
  managers_.ClearAndShrink();
}

void CGlobalManager::UpdatePoolStats() {
  internalPool_.RecordPeak();
  dataBufferPool_.RecordPeak();
  collidersPool_.RecordPeak();
}
