/*
 * Builds the game's parts in order of dependence, drives one frame of them at a time and takes
 * them down again. Init creates the hub and scenes first, then the renderer and the world's
 * tables, and reads the settings before the managers load. Each frame, Update advances time,
 * input, managers and scenes, and PresentFrame draws the result. Everything is allocated from
 * pool_, and Shutdown releases it in an order that keeps each part alive while others still refer
 * to it.
 */
#include "game/framework/app/game_engine.h"

#include <algorithm>

#include "engine/audio/audio_globals.h"
#include "engine/core/time/time_globals.h"
#include "engine/engine_frame.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/graphics/visibility/visibility_grid.h"
#include "engine/platform/input/input_devices.h"
#include "engine/resource/resource_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_globals.h"
#include "game/actors/heroes/player_tuning.h"
#include "game/actors/mechanisms/camera_presets.h"
#include "game/framework/app/global_manager.h"
#include "game/framework/data/config_script.h"
#include "game/framework/data/data_error.h"
#include "game/framework/data/tunables.h"
#include "game/framework/debug/viewer.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/resources/level_table.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/services/sound_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/spawn.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/text_styles.h"
#include "game/interface/text/text_manager.h"
#include "game/world/grid/path_finder.h"
#include "game/world/level/game_world.h"
#include "game/world/library/library_object_ref.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/walls/wall_style_table.h"
#include "host/system/fatal_error.h"

using Tresk::MakePooled;

namespace {

// A fixed seed, so random_ starts from the same state on every run.
constexpr uint32_t kStartUpSeed = 0x08765432;
constexpr float kPadRepeatDelay = 0.75f;
constexpr float kPadRepeatInterval = 0.5f;
constexpr int kMaxUiLights = 2;

/// Only the room to start with differs from the engine's defaults, not the steps by which the arrays grow.
Tresk::SceneDesc AuxiliarySceneDesc() {
  using Tresk::ComponentType;
  using Tresk::ObjectKind;
  Tresk::SceneDesc desc;
  desc.nodes.initial = 25;
  desc.pendingDeletes.initial = 10;
  desc.pathLinks.initial = 1;
  for (auto& room : desc.objects) room.initial = 10;
  for (auto& room : desc.components) room.initial = 10;
  // Must follow the loops above, which would otherwise put these back to 10.
  for (const auto unused : {ObjectKind::Path, ObjectKind::Zone, ObjectKind::Terrain})
    desc.objects[unused].initial = 1;
  for (const auto unused : {ComponentType::Physic, ComponentType::DetectZone})
    desc.components[unused].initial = 1;
  return desc;
}

Tresk::SceneDesc GameSceneDesc() {
  // Starts from the small description and raises only what is named here: Render components go
  // from 10 to 3000, while Terrain objects stay at 1.
  Tresk::SceneDesc desc = AuxiliarySceneDesc();
  desc.nodes.initial = 6000;
  desc.pendingDeletes.initial = 800;
  desc.pathLinks.initial = 100;
  desc.objects[Tresk::ObjectKind::Static].initial = 100;
  desc.objects[Tresk::ObjectKind::Particle].initial = 500;
  desc.objects[Tresk::ObjectKind::GameObject].initial = 1000;
  desc.components[Tresk::ComponentType::Render].initial = 3000;
  desc.components[Tresk::ComponentType::AnimationSkeleton].initial = 50;
  desc.components[Tresk::ComponentType::Custom].initial = 500;
  return desc;
}

Tresk::PoolPtr<Tresk::Scene> CreateScene(const Tresk::SceneDesc& desc) {
  Tresk::PoolPtr<Tresk::Scene> scene = Tresk::SceneGlobals::CreateScene(desc);
  scene->visibility->enabled = false;
  return scene;
}

}  // namespace

CGameEngine::CGameEngine()
    : pool_("CGameEngine", 1 * Tresk::kMegabyte),
      random_{.seed = kStartUpSeed},
      ownInputRecord_(MakePooled<Tresk::InputState>(pool_)) {
  // Checked before instance_ is overwritten, since the running game is reached through that
  // pointer.
  if (instance_) Host::FatalError("The game is started twice.");
  instance_ = this;
}

CGameEngine::~CGameEngine() {
  // Runs while instance_ is still set, because Shutdown itself reaches the flow through `Game`.
  // After an earlier explicit Shutdown it returns at once.
  Shutdown();
  instance_ = nullptr;
}

bool CGameEngine::Init() {
  hub_ = MakePooled<CGlobalManager>(pool_);
  BindInput();
  CreateScenes();
  // On failure hub_ is set but world_ is still null; Shutdown tells this case apart by those two
  // pointers.
  if (!hub_->Init()) return false;
  CreateGameRenderer();
  Game::Text().SetLanguage(SystemLanguage());
  // Only constructs the objects. Their Init waits for InitSingletons, after the settings are read
  // and the managers are loaded.
  CreateSingletons();
  LoadConfiguration();
  CreateUiLights();
  hub_->LoadAll();
  // Of the three auxiliary scenes, only this one has its clock placed under the game clock here.
  underUiScene_->clock->LinkAsFirstChild(&Game::GameClock());
  InitSingletons();
  Game::Flow().Start();
  return true;
}

void CGameEngine::BindInput() {
  Tresk::InputDevices& devices = Tresk::InputDevices::Instance();
  keyboardAndMouse_ = &devices.KeyboardAndMouse();
  pad_ = &devices.Pad(0);
  pad_->UpdatePadMapping();
  pad_->repeatDelay = kPadRepeatDelay;
  pad_->repeatInterval = kPadRepeatInterval;
  pointerBinding_.inputRecord = ownInputRecord_.get();
  pointerBinding_.padRecord = pad_;
}

void CGameEngine::CreateScenes() {
  gameScene_ = CreateScene(GameSceneDesc());
  underUiScene_ = CreateScene(AuxiliarySceneDesc());
  overUiScene_ = CreateScene(AuxiliarySceneDesc());
  secondaryScene_ = CreateScene(AuxiliarySceneDesc());
  // Only the game scene gets the factory, so DestroyScenes restores it for that scene alone,
  // before the scene is freed.
  RegisterGameObjectFactory(*gameScene_);
}

void CGameEngine::CreateGameRenderer() {
  // The renderer receives plain pointers and the scenes stay owned here, so it has to be destroyed
  // before they are.
  renderer_ = MakePooled<GameRenderer>(
      pool_, std::array{gameScene_.get(), underUiScene_.get(), overUiScene_.get(), secondaryScene_.get()});
  renderer_->SetViewColour(GameView::Game, Tresk::Color::White);
}

void CGameEngine::CreateSingletons() {
  config_ = MakePooled<CConfigScript>(pool_);
  library_ = MakePooled<CLibraryObjectRef>(pool_);
  wallStyles_ = MakePooled<CWallStyleTable>(pool_);
  pathFinder_ = MakePooled<CPathFinder>(pool_);
  campaign_ = MakePooled<CampaignState>(pool_);
  world_ = MakePooled<CGameWorld>(pool_);
  levels_ = MakePooled<CLevelTable>(pool_);
}

void CGameEngine::LoadConfiguration() {
  // A file that is damaged further on has been reported, and serves until a tunable that it lost is asked
  // for.
  if (!config_->Load() && config_->Empty()) FatalFileError(ConfigFormat::kPath, "the game's settings");
  LoadTunables();
  // The first pass ran in LoadManagerTunables; this one comes after the level, world, player and
  // camera settings have been read.
  Game::Manager().LoadTunables(TuningPass::Second);
  levels_->BuildResidencyEnvMaps();
  levels_->BuildResidencyGround();
}

void CGameEngine::LoadTunables() {
  LoadManagerTunables();
  LoadTextStyles();
  levels_->LoadTunables();
  world_->LoadTuning(TuningPass::First);
  world_->lighting.LoadTuning();
  LoadPlayerTuning(TuningPass::First);
  LoadCameraPresets();
}

void CGameEngine::LoadManagerTunables() {
  Game::Camera().LoadTunables();
  Game::Fade().LoadTunables();
  Game::Manager().LoadTunables(TuningPass::First);
  const float resolutionRatio = Tunable("UI_Resolution_Ratio_PC");
  Game::Gui().resolutionRatio = {resolutionRatio, resolutionRatio};
  Game::Sound().LoadTunables();
  Game::Viewer().LoadTunables();
}

void CGameEngine::CreateUiLights() {
  // Capped to the size of the arrays below: a setting of 5 gives two lights, and 0 gives none,
  // leaving just the ambient colour. Both directions are read whatever the count.
  const int count = std::min(TunableInt("UILight_Directional_Nb"), kMaxUiLights);
  const Tresk::Vector3 directions[kMaxUiLights] = {TunableVector("UILight1_Direction"),
                                                   TunableVector("UILight2_Direction")};
  const Tresk::Color ambient = TunableColor("UILight_Ambient");
  Tresk::Color colors[kMaxUiLights];
  // Colours and directions are paired by index in the loop below, so both arrays must keep the
  // same order.
  config_->GetColors("UILight%d_Color", colors, 1);

  for (const GameView view : {GameView::UnderUi, GameView::OverUi, GameView::SecondaryScreen}) {
    Tresk::Scene& scene = *renderer_->View(view).scene;
    // Clears the scene first, so it ends up with exactly the lights spawned here.
    DespawnAllLights(scene);
    for (int i = 0; i < count; ++i) SpawnDirectionalLight(scene, directions[i], colors[i]);
    renderer_->SetViewColour(view, ambient);
  }
}

void CGameEngine::InitSingletons() {
  library_->Init();
  wallStyles_->Init();
  pathFinder_->Init();
  world_->Init();
}

void CGameEngine::Update() {
  pool_.RecordPeak();
  // Time and input are refreshed before the managers run, so that their logic sees this frame's
  // values.
  Tresk::TimeGlobals::Tick();
  Tresk::InputDevices::Instance().Poll();
  Tresk::ResourceManager::Instance().Update();
  Tresk::AudioGlobals::Update();
  hub_->Update();
  library_->RecordPoolPeak();
  // Rebuilt after the managers have made their changes and before the scenes update, and only
  // while a level is actually running.
  if (Game::Flow().CurrentState() == FlowState::InGame && Game::Manager().Status == GameStatus::Running) {
    world_->RebuildGroundMesh();
  }
  for (Tresk::Scene* scene :
       {gameScene_.get(), underUiScene_.get(), overUiScene_.get(), secondaryScene_.get()})
    scene->Update();
}

void CGameEngine::PresentFrame() {
  renderer_->SubmitFrame();
  ++Tresk::GraphicGlobals::device->frameCounter;
  Tresk::EngineFrame();
}

// Everything shuts down before anything is freed, since pages, managers and the world hand objects back to
// one another. Scene objects go before the culling manager that lists them and the packages that they are
// made of.
void CGameEngine::Shutdown() {
  // Init creates the hub before anything else, so a null hub means that there is nothing to undo,
  // or that it has been undone already.
  if (!hub_) return;
  Game::Flow().Stop();
  // world_ is created after library_, wallStyles_ and pathFinder_, so if it exists, the others
  // that ShutDownSingletons uses do too.
  if (world_) ShutDownSingletons();
  hub_->UnloadAll();
  hub_->Shutdown();
  FlushDespawnedObjects();

  world_.reset();
  pathFinder_.reset();
  wallStyles_.reset();
  library_.reset();
  // A second flush, for objects that the four destructors above may have despawned since the
  // first. It has to come while the scenes still exist.
  FlushDespawnedObjects();
  renderer_.reset();
  DestroyScenes();

  // The managers are destroyed while the level table, campaign state and settings still exist;
  // those three go last.
  hub_->DestroyManagers();
  hub_.reset();
  levels_.reset();
  campaign_.reset();
  config_.reset();
}

void CGameEngine::ShutDownSingletons() {
  library_->Shutdown();
  wallStyles_->Shutdown();
  pathFinder_->Shutdown();
  world_->Shutdown();
}

void CGameEngine::DestroyScenes() {
  // Needs the scene alive, so it comes before the reset.
  RestoreGameObjectFactory(*gameScene_);
  gameScene_.reset();
  underUiScene_.reset();
  overUiScene_.reset();
  secondaryScene_.reset();
}
