#pragma once

#include <optional>

#include "engine/core/engine_params.h"
#include "game/framework/app/game_engine.h"

/// What the game starts its engine with.
Tresk::EngineParams GameEngineParams();

/// The outermost shell of the game. Its destructor shuts down whatever was started, the game first.
class Application {
 public:
  ~Application();

  bool EngineStartup(const Tresk::EngineParams& params);
  /// Creates the game and reads the profile.
  bool GameStartup();
  /// Returns when the last of the videos has ended or been skipped.
  void PlayIntroVideos();
  /// Runs frames, at least one, until quitting is requested.
  void MainLoop();
  void RunFrame();

 private:
  void GameShutdown();

  bool engineStarted_ = false;
  std::optional<CGameEngine> game_;
};

/// The whole life of the process. Returns its exit status.
int AppRun();
