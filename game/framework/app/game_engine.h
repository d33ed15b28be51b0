#pragma once

#include "engine/core/math/game_random.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/base/game_pool.h"
#include "game/framework/game.h"
#include "game/interface/menu/menu_pointer_binding.h"

/// Owns the running game: the hub with its managers, the scenes, the render setup and the world. There is one
/// at a time, and `Game` leads to its parts.
class CGameEngine {
 public:
  CGameEngine();
  ~CGameEngine();
  CGameEngine(const CGameEngine&) = delete;
  CGameEngine& operator=(const CGameEngine&) = delete;

  /// Needs the engine running. Ends with the flow about to boot.
  bool Init();
  /// The game's half of a frame.
  void Update();
  /// The rest of a frame: draws, presents and handles the window's events. Modal loops call it too.
  void PresentFrame();
  /// Also undoes a failed Init.
  void Shutdown();

  /// The scene of a second screen, which is kept up to date but never drawn.
  Tresk::Scene& SecondaryScene() const { return *secondaryScene_; }

 private:
  friend struct Game;

  void BindInput();
  void CreateScenes();
  void CreateGameRenderer();
  void CreateSingletons();
  void LoadConfiguration();
  void LoadTunables();
  void LoadManagerTunables();
  void CreateUiLights();
  void InitSingletons();
  void ShutDownSingletons();
  void DestroyScenes();

  GamePool pool_;
  Tresk::GameRandom random_;
  Tresk::PoolPtr<CGlobalManager> hub_;
  Tresk::PoolPtr<Tresk::Scene> gameScene_;
  Tresk::PoolPtr<Tresk::Scene> underUiScene_;
  Tresk::PoolPtr<Tresk::Scene> overUiScene_;
  Tresk::PoolPtr<Tresk::Scene> secondaryScene_;
  Tresk::PoolPtr<GameRenderer> renderer_;

  Tresk::InputState* keyboardAndMouse_ = nullptr;
  Tresk::InputState* pad_ = nullptr;
  /// Holds the pointer that the menus move, so that the real one stays where the player put it.
  Tresk::PoolPtr<Tresk::InputState> ownInputRecord_;
  MenuPointerBinding pointerBinding_;

  Tresk::PoolPtr<CConfigScript> config_;
  Tresk::PoolPtr<CLibraryObjectRef> library_;
  Tresk::PoolPtr<CWallStyleTable> wallStyles_;
  Tresk::PoolPtr<CPathFinder> pathFinder_;
  Tresk::PoolPtr<CampaignState> campaign_;
  Tresk::PoolPtr<CGameWorld> world_;
  Tresk::PoolPtr<CLevelTable> levels_;

  static inline CGameEngine* instance_ = nullptr;
};
