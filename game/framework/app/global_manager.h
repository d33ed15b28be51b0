#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/base/game_pool.h"
#include "game/base/manager_base.h"
#include "game/framework/game.h"

/// The hub: owns the managers and takes them through their life, always in their order of creation.
class CGlobalManager {
 public:
  CGlobalManager();

  /// Creates the managers and initialises every one of them; false when any failed.
  bool Init();
  void LoadAll();
  /// Updates the managers by priority, then lays out the UI.
  void Update();
  void UnloadAll();
  /// Spares the resource and timer managers, whose packages and clocks the scenes still use.
  void Shutdown();
  /// Shuts those two down as well, and frees every manager.
  void DestroyManagers();
  void UpdatePoolStats();

  /// For the managers themselves.
  Tresk::HeapMemoryPool& InternalPool() const { return internalPool_; }
  /// For files while they are being read.
  Tresk::HeapMemoryPool& DataBufferPool() const { return dataBufferPool_; }

  CCameraManager* camera = nullptr;
  CCullingManager* culling = nullptr;
  CFadeManager* fade = nullptr;
  CFlowManager* flow = nullptr;
  CGameManager* game = nullptr;
  CGuiManager* gui = nullptr;
  CInputManager* input = nullptr;
  CProfileManager* profile = nullptr;
  CResourceManager* resource = nullptr;
  CSoundManager* sound = nullptr;
  CTextManager* text = nullptr;
  CTimerManager* timer = nullptr;
  CViewer* viewer = nullptr;

 private:
  template <class Manager>
  void Create(Manager*& manager);
  void CreateManagers();

  GamePool internalPool_;
  GamePool dataBufferPool_;
  GamePool collidersPool_;
  Tresk::Array<Tresk::PoolPtr<CManagerBase>> managers_;
};
