/*
 * Runs the process from start to exit: it checks that the data is there, starts the engine, then
 * the game, plays the opening videos and loops over frames until quitting is requested. AppRun
 * holds the Application as a local, so on each return its destructor undoes what was started, in
 * reverse order.
 */
#include "game/framework/app/application.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/ui/text_entry.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/data/data_error.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/package_table.h"
#include "game/interface/presentation/video_playback.h"
#include "host/system/fatal_error.h"
#include "host/system/files.h"

Tresk::EngineParams GameEngineParams() {
  using Tresk::kKilobyte;
  using Tresk::kMegabyte;

  Tresk::EngineParams params;
  params.systemPackage = kSystemPackagePath;
  params.saveFolder = "Quenhall\\KVT - Orvane";
  params.windowTitle = "KVT - Orvane";

  params.commonPool = {1 * kMegabyte, 2 * kMegabyte};
  params.graphicPool = {16 * kMegabyte, 16 * kMegabyte};
  params.ioPool = {128 * kMegabyte, 64 * kMegabyte};
  params.audioPool = {16 * kMegabyte, 16 * kMegabyte};
  params.animationPool = {1 * kMegabyte, 1 * kMegabyte};
  params.scenePool = {4 * kMegabyte, 4 * kMegabyte};
  params.uiPool = {64 * kKilobyte, 1 * kMegabyte};

  // Both sizes are set alike, so switching between window and full screen keeps 1280 by 720.
  params.fullscreenWidth = params.windowedWidth = 1280;
  params.fullscreenHeight = params.windowedHeight = 720;
  params.windowed = true;
  params.vsync = true;
  params.multisampleType = 4;
  params.showCursorFullscreen = true;
  params.applyDisplaySettings = true;
  params.disableWindowsKey = false;
  params.inputInBackground = false;
  return params;
}

Application::~Application() {
  // game_ is filled before its Init runs, so a game whose Init failed is shut down here too. The
  // engine must outlast it, because the game's scenes and pools belong to the engine's systems.
  if (game_) GameShutdown();
  if (engineStarted_) Tresk::EngineShutdown();
}

bool Application::EngineStartup(const Tresk::EngineParams& params) {
  Tresk::TextVariant = 0;
  Tresk::GraphicGlobals::objectLightLists = true;
  engineStarted_ = Tresk::EngineInit(params);
  return engineStarted_;
}

bool Application::GameStartup() {
  // Names are interned before any game code can look them up, and GameShutdown releases them only
  // after the game is destroyed.
  StartupNames::Intern();
  if (!game_.emplace().Init()) return false;
  // The profile belongs to a manager, so it can be read only once Init has succeeded.
  Game::Profile().ReadProfile();
  return true;
}

void Application::PlayIntroVideos() {
  // The language comes from the profile, so GameStartup must have run.
  const LanguageId language = Game::Profile().options.language;
  PlayVideoWithSubtitles(".\\Video\\logo_tarrow.wmv", /*skippable=*/false);
  PlayVideoWithSubtitles(".\\Video\\logo_pimla.wmv", /*skippable=*/false);
  // Languages without dubbing skip this clip, but still get the final video below.
  if (IsDubbedLanguage(language))
    PlayVideoWithSubtitles(DubbedVideoPath(language, "partners.wmv"), /*skippable=*/false);
  PlayVideoWithSubtitles(DubbedVideoPath(language, "Generique.wmv"), /*skippable=*/true);
}

void Application::MainLoop() {
  do {
    RunFrame();
  } while (!Tresk::GraphicGlobals::quitRequested);
}

void Application::RunFrame() {
  game_->Update();
  game_->PresentFrame();
}

void Application::GameShutdown() {
  game_->Shutdown();
  game_.reset();
  StartupNames::Release();
}

/// Beside the system package in every data folder; a folder that holds neither holds no game data.
constexpr const char* kAssetsFolder = "assets";

int AppRun() {
  // The likeliest mistake, a start from the wrong folder, is reported before a window opens.
  if (!Host::ResolvePath(kSystemPackagePath)) {
    // If neither the package nor the assets folder is found, the folder is wrong; if only the
    // package is missing, the message names that file.
    if (!Host::ResolvePath(kAssetsFolder)) FatalNoGameData(kSystemPackagePath);
    FatalFileError(kSystemPackagePath, "the game's data");
  }

  Application application;
  // The engine has shown why it did not start.
  if (!application.EngineStartup(GameEngineParams())) return EXIT_FAILURE;
  if (!application.GameStartup()) Host::FatalError("The game's managers could not start.");
  application.PlayIntroVideos();
  application.MainLoop();
  return EXIT_SUCCESS;
}
