/*
 * Runs a level from loading to unloading and steps it each frame. LoadLevel builds the section,
 * the grid and the heroes; Update then moves mechanisms, enemies, camera and heroes, and ends with
 * the checkpoint. The life state guards these calls: Init leads from None to Ready, LoadLevel to
 * Loaded, and UnloadLevel and Shutdown lead back. The grid's static layer is stamped once per
 * level, while dynamic and actor footprints are stamped again when a refresh is requested.
 */
#include "game/world/level/game_world.h"

#include <algorithm>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/enemies/enemy_tuning.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/quolo_bird.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/data/config_script.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/camera_view.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/spawn.h"
#include "game/world/grid/path_finder.h"
#include "game/world/ground/ground.h"
#include "game/world/level/editing.h"
#include "game/world/level/section.h"
#include "game/world/visuals/particle_pool.h"

namespace {

/// Seconds between two regular requests for a checkpoint.
constexpr float kCheckpointInterval = 2.0f;
/// Screens with a greater WideScreenFactor take the wide camera zone: 16:9 does, 16:10 does not.
constexpr float kWideZoneFrom = 0.8f;

template <class T>
Tresk::PoolPtr<T> MakePart() {
  return Tresk::MakePooled<T>(Tresk::ContainerAllocator::Default());
}

}  // namespace

CGameWorld::CGameWorld()
    : particles_(MakePart<CParticlePool>()),
      padIndicator_(MakePart<CPadTargetIndicator>()),
      players_(MakePart<CPlayerManager>()),
      levelCamera_(MakePart<CLevelCamera>()) {}

CGameWorld::~CGameWorld() = default;

void CGameWorld::Init() {
  if (state_ != LifeState::None) return;
  particles_->Init();
  players_->CreatePool();
  LevelViewFlags = 0;
  frameCounter_ = 0;
  state_ = LifeState::Ready;
}

void CGameWorld::Shutdown() {
  if (state_ == LifeState::None) return;
  UnloadLevel();
  particles_->Shutdown();
  state_ = LifeState::None;
}

void CGameWorld::LoadTuning(TuningPass pass) {
  CMechanism::LoadTuning(pass);
  // Mechanisms take part in every pass, the rest in the first alone.
  if (pass != TuningPass::First) return;
  Game::Config().GetColors("Light_Source_Preset_%02d", lightSourcePresets, 1);
  cameraYaw_ = Tunable("Cam_IngamePlay_Angle_H") * Tresk::DegToRad;
  LoadEnemyTuning();
  LoadEnemyLineTuning();
  LoadEnemyTrailTuning();
  wideScreen_ = WideScreenFactor(GameRenderer::ScreenAspect()) > kWideZoneFrom;
}

void CGameWorld::LoadLevel() {
  if (state_ != LifeState::Ready) return;
  // LoadLevelFile fills the section made here, so this must come first.
  ResetForLevel();
  defaultLevel_ = !level_.LoadLevelFile();
  level_.ApplyLightPresets();

  CSection& section = Section();
  const Tresk::Vector3 cells{static_cast<float>(section.SubCellWidth()), 0,
                             static_cast<float>(section.SubCellHeight())};
  bounds_ = Tresk::Aabb::FromCorners({}, cells * kCellSize);
  // The grid takes its size from the section just read, and needs it before any footprint is
  // stamped.
  grid_.Allocate(section.SubCellWidth(), section.SubCellHeight());
  section.WireMechanisms();
  section.NumberEnemyElements();
  StampStaticFootprints();
  // The view mode reaches only a shown section, so showing comes first.
  section.SetShown(true);
  section.ApplyViewMode(level_.viewMode);

  players_->StartLevel();
  players_->PlaceHeroesAtStart();
  players_->SelectHero(Game::Manager().CurrentLevelTuning().StartHero, true);
  section.ResetMechanisms();
  section.InitEnemySpawns();
  // Left until the heroes stand at their start and mechanisms and enemies are set up, since their
  // cells are what gets stamped.
  StampDynamicFootprints();
  StampActorFootprints();
  // Set last, so that Update and the other guarded calls do nothing until the level is complete.
  state_ = LifeState::Loaded;
}

void CGameWorld::ResetForLevel() {
  bounds_ = {};
  level_.viewMode = ViewMode::Play;
  level_.CreateSection();
  lighting.CreateLights();
  lighting.ResetPresets();
  lighting.ApplyToRenderer();
  padIndicator_->Reset();
  levelCamera_->Reset();
  LevelViewFlags = 0;
  frameCounter_ = 0;
  // The first regular request thus comes two seconds into the level.
  checkpointTimer_ = kCheckpointInterval;
  checkpointRequested_ = false;
  checkpointExists_ = false;
}

void CGameWorld::UnloadLevel() {
  if (state_ != LifeState::Loaded) return;
  // The heroes go first, since they point to mechanisms and may hang on their bones.
  padIndicator_->EndLevel();
  players_->EndLevel();
  levelCamera_->Reset();
  level_.DestroySection();
  lighting.DestroyLights();
  particles_->ReleaseAll();
  grid_.FreeLayers();
  FlushDespawnedObjects();
  state_ = LifeState::Ready;
}

void CGameWorld::Update() {
  if (state_ != LifeState::Loaded) return;
  ++frameCounter_;
  // Holds for one frame: it must be set again before `padIndicator_` updates below.
  padIndicator_->sunTarget = nullptr;

  CSection& section = Section();
  section.enemyAlert = false;
  section.UpdateMechanisms();
  section.UpdateZones();
  section.UpdateEnemies();
  particles_->Update();
  if (!Game::Manager().PlayDisabled()) UpdateLevelCamera();
  // Placed here so that refreshes asked for earlier in the frame are in the grid when the heroes
  // update.
  ApplyPendingUpdates();
  players_->Update(Game::FrameTime());
  if (CQuoloBird* bird = players_->Bird()) bird->Update(Game::FrameTime());
  padIndicator_->Update();

  UpdateCheckpointTimer();
  // Follows the timer, so a request that falls due can be met in the same frame, and records the
  // state after the frame's updates.
  TrySaveCheckpoint();
}

void CGameWorld::UpdateLevelCamera() {
  levelCamera_->UpdateActivationChain();
  levelCamera_->UpdateFollow();
  levelCamera_->instantCutFrames = std::max(levelCamera_->instantCutFrames - 1, 0);
}

void CGameWorld::PostUpdate() {
  if (state_ != LifeState::Loaded) return;
  level_.Pool().RecordPeak();
  grid_.Pool().RecordPeak();
}

void CGameWorld::RebuildGroundMesh() {
  if (state_ == LifeState::Loaded) Section().Ground()->RebuildMesh();
}

void CGameWorld::ApplyPendingUpdates() {
  if (grid_.NeedsRefresh(GridRefresh::Dynamic)) {
    StampDynamicFootprints();
    // Routes from before the new stamps may lead through cells that are now blocked.
    players_->ForgetRoutes();
  }
  if (grid_.NeedsRefresh(GridRefresh::Actors)) StampActorFootprints();
}

// The clear must come first, and the section's stamps before the dilation, which would otherwise
// find an empty layer. Unlike the other two kinds of footprint, this one is stamped in the editor
// too.
void CGameWorld::StampStaticFootprints() {
  CSection* section = level_.Section();
  if (!section) return;
  grid_.ClearLayer(GridLayer::Static);
  section->StampStaticFootprints(grid_);
  grid_.Dilate();
  grid_.MarkWallFronts();
  grid_.MarkBorder();
}

void CGameWorld::StampDynamicFootprints() {
  CSection* section = level_.Section();
  if (section && !IsEditing()) {
    grid_.ClearLayer(GridLayer::Dynamic);
    section->StampDynamicFootprints(grid_);
    players_->MarkHeroCells(grid_);
  }
  // Done even when nothing was stamped; otherwise the request would stay open and
  // ApplyPendingUpdates would take it up again each frame.
  grid_.MarkRefreshed(GridRefresh::Dynamic);
}

void CGameWorld::StampActorFootprints() {
  CSection* section = level_.Section();
  if (section && !IsEditing()) {
    grid_.ClearActorBits();
    section->StampActorFootprints(grid_);
  }
  grid_.MarkRefreshed(GridRefresh::Actors);
}

void CGameWorld::RequestCheckpoint() {
  checkpointRequested_ = true;
  checkpointTimer_ = kCheckpointInterval;
}

void CGameWorld::UpdateCheckpointTimer() {
  checkpointTimer_ -= Game::FrameTime();
  // RequestCheckpoint restarts the timer, so while the level is unsettled a new request merely
  // repeats the pending one.
  if (checkpointTimer_ <= 0) RequestCheckpoint();
}

bool CGameWorld::CanSaveCheckpoint() const { return IsSettledForCheckpoint() && CurrentHeroSafeFromPosts(); }

bool CGameWorld::IsSettledForCheckpoint() const {
  const CGameManager& manager = Game::Manager();
  return manager.LevelMode == PlayMode::Play && manager.State() == InLevelState::Play &&
         levelCamera_->IsChainIdle() && players_->AllHeroesCanAct() && Section().AllMechanismsIdle();
}

bool CGameWorld::CurrentHeroSafeFromPosts() const {
  // Guards perceive the current hero alone, and a return to the checkpoint makes current again the hero who
  // is current now: the others can stand anywhere without being caught.
  const CPlayer* hero = players_->GetCurrentHero();
  return !hero || std::ranges::none_of(Section().EnemySpawns(), [hero](const CEnemySpawn* guard) {
    return guard->WouldSeeFromPost(*hero);
  });
}

void CGameWorld::TrySaveCheckpoint() {
  // A request that cannot be met stays pending and is tried again next frame.
  if (!checkpointRequested_ || !CanSaveCheckpoint()) return;
  players_->SaveCheckpoint();
  Section().SaveCheckpoint();
  // Keys are copied along with the heroes and the section, so that a return also undoes the keys
  // found since.
  Game::Manager().CheckpointKeys = Game::Manager().FoundKeys;
  checkpointTimer_ = kCheckpointInterval;
  checkpointExists_ = true;
  checkpointRequested_ = false;
}

bool CGameWorld::RestoreCheckpoint() {
  if (state_ != LifeState::Loaded || !checkpointExists_) return false;
  levelCamera_->Reset();
  Game::PathFinder().Reset();
  players_->RestoreCheckpoint();
  Section().RestoreCheckpoint();
  Game::Manager().FoundKeys = Game::Manager().CheckpointKeys;
  Game::Manager().ComputeResult();
  // Restored heroes, mechanisms and enemies may stand elsewhere, so both kinds of footprint are
  // asked for and stamped at once, before anything in the next frame uses the grid.
  grid_.RequestRefresh(GridRefresh::Dynamic);
  grid_.RequestRefresh(GridRefresh::Actors);
  ApplyPendingUpdates();
  return true;
}
