// CGameManager's life, its pauses and the level's result.
#include "game/framework/play/game_manager.h"

#include <algorithm>

#include "engine/core/math/game_random.h"
#include "engine/core/time/time_globals.h"
#include "engine/platform/input/input_state.h"
#include "engine/scene/scene.h"
#include "game/framework/app/global_manager.h"
#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/services/timer_manager.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/interface/presentation/reward_presentation.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/zones/zone.h"

namespace {

constexpr float kStartupTime = 1.0f;
// The clock time is cut to hundredths for the seed: a start at 12.345 s gives 1234.
constexpr double kSeedsPerSecond = 100;

void SetGameSpeed(float speed) { Game::Timer().SetSpeed(TimerClock::Game, speed); }

// Multiplies the speeds up the chain of parents: a clock at 0.5 under one at 0.1 runs at 0.05.
float EffectiveGameSpeed() {
  float speed = 1;
  for (const Tresk::Clock* clock = &Game::GameClock(); clock; clock = clock->Parent()) speed *= clock->speed;
  return speed;
}

}  // namespace

CGameManager::CGameManager()
    : CManagerBase(UpdatePriority::Logic),
      dialogue_(Tresk::MakePooled<DialogueSequencer>(Game::Hub().InternalPool())),
      defeat_(Tresk::MakePooled<DefeatScene>(Game::Hub().InternalPool())),
      reward_(Tresk::MakePooled<RewardPresentation>(Game::Hub().InternalPool())) {}

// Defined here, where the presentation types are complete; the header only declares them.
CGameManager::~CGameManager() = default;

bool CGameManager::Init() {
  if (Status == GameStatus::None) Status = GameStatus::Idle;
  return CManagerBase::Init();
}

void CGameManager::Shutdown() {
  CManagerBase::Shutdown();
  // EndLevel leaves the status at Idle if a level was running, so None has to be set after it.
  EndLevel();
  Status = GameStatus::None;
  LevelMode = PlayMode::None;
}

void CGameManager::LoadTunables(TuningPass pass) {
  if (pass == TuningPass::First) tuning_.Load();
}

void CGameManager::StartLevel() {
  // A running level must go through EndLevel before another can start.
  if (Status != GameStatus::Idle) return;
  Status = GameStatus::Running;
  Game::Random() = {
      .seed = static_cast<uint32_t>(Tresk::TruncateToInt(Game::GameClock().time * kSeedsPerSecond))};
  // Under the game clock the level's scene stops with a pause. EndLevel hangs it back on the root
  // clock.
  Game::Scene().clock->LinkAsFirstChild(&Game::GameClock());
  SetGameSpeed(1);
  // Uses World and Level to find the tuning, so both must be set by now. ResetLevelResult supplies
  // the par values that ComputeResult compares with further down.
  ResetForLevel();
  ResetLevelResult();

  Game::World().LoadLevel();
  // One update runs before the result is computed and the first state is entered.
  Game::World().Update();
  ComputeResult();
  ChangeState(InLevelState::Start);
}

void CGameManager::ResetForLevel() {
  playTime_ = 0;
  stateTime_ = 0;
  startupTimer_ = kStartupTime;
  ordersAllowed_ = false;
  victoryPending_ = false;
  pendingHero_ = Hero::kNone;
  messageId_ = kNoMessage;
  messageIsGlobal_ = false;
  commands_ = {};
  freeLook_ = {};
  HeroMask = CurrentLevelTuning().LevelHeroMask;
  // A full keyring sets all 32 bits, so HasKey holds for any key from 0 to 31.
  FoundKeys = CheckpointKeys = tuning_.KeyringFull ? ~0u : 0;
}

void CGameManager::EndLevel() {
  if (!IsRunning()) return;
  // ResetForLevel does not touch the pause reasons. If they were left here, the next level would
  // count as paused while its clock ran.
  pauseReasons_ = 0;
  SetGameSpeed(1);
  // A reward that is cut short hands its effects to the pool, which the world is about to empty.
  StopPresentations();
  Game::World().UnloadLevel();
  FoundKeys = CheckpointKeys = 0;
  Game::Scene().clock->LinkAsFirstChild(&Tresk::TimeGlobals::Root());
  Status = GameStatus::Idle;
  state_ = InLevelState::None;
}

void CGameManager::StopPresentations() {
  dialogue_->Close();
  defeat_->Stop();
  reward_->Stop();
}

void CGameManager::CycleDebugSpeed() {
  // A paused clock has speed 0, which the cycle below would turn into 1 and so set the level going
  // during the pause.
  if (IsPaused() || LevelMode == PlayMode::Editor) return;
  if (!Game::KeyboardAndMouse().IsButtonPressed(Tresk::Key::Space)) return;
  const float speed = EffectiveGameSpeed();
  // Steps from 1 to 0.1 to 0.01 and back to 1. Any other effective speed also leads to 1.
  SetGameSpeed(speed == 1 ? 0.1f : speed == 0.1f ? 0.01f : 1);
}

// Reasons are kept as bits, so pauses may overlap: Menu and Message give 2 | 4 = 6, and resuming
// Menu leaves 4 with the clock still stopped. Pausing twice for one reason needs only one Resume.
void CGameManager::Pause(PauseReason reason) {
  if (!IsPaused()) SetGameSpeed(0);
  pauseReasons_ |= Bit(static_cast<int>(reason));
}

void CGameManager::Resume(PauseReason reason) {
  if (!IsPausedFor(reason)) return;
  pauseReasons_ &= ~Bit(static_cast<int>(reason));
  if (!IsPaused()) SetGameSpeed(1);
}

bool CGameManager::DialogueAwaitsAction() const { return dialogue_->AwaitsAction(); }

// When this returns false, neither the point nor the correction has been written, so callers must
// not read a correction they have not set themselves.
bool CGameManager::ClampToCameraZone(Tresk::Vector3& point, Tresk::Vector3* correction,
                                     size_t minimumPoints) const {
  if (PlayDisabled() || !Game::World().IsLoaded()) return false;
  const CZoneCamera* zone = Game::World().Section().CameraZone();
  // The minimum is raised to 2 when a caller asks for less, since a single corner has no border to
  // move to.
  if (!zone || zone->polygon.Points().size() < std::max<size_t>(minimumPoints, 2) ||
      zone->polygon.Contains(point))
    return false;
  Tresk::Vector3 nearest;
  if (!zone->polygon.ClosestBorderPoint(point, nearest)) return false;
  // Taken before the point is overwritten, as it would otherwise always be zero.
  if (correction) *correction = nearest - point;
  point = nearest;
  return true;
}

// Replaces the whole result, so counts from an earlier attempt are gone. BonusFound is taken from
// the profile and so survives a restart.
void CGameManager::ResetLevelResult() {
  const LevelTuning& level = CurrentLevelTuning();
  Game::Campaign().result = {
      .BonusFound = (Game::Profile().progress.objectives[CurrentLevelIndex()] & Objective::kBonusFound) != 0,
      .ResultParTime = level.ParTime,
      .ResultParDefeats = static_cast<uint32_t>(level.ParDefeats)};
}

// Rebuilds its figures from the world and the play time instead of adding to them, so it can be
// called repeatedly during a level.
void CGameManager::ComputeResult() {
  if (!Game::World().IsLoaded()) return;
  const CollectibleCount collectibles = Game::World().Section().CountCollectibles();
  LevelResult& result = Game::Campaign().result;
  result.ResultValid = true;
  result.ResultPlayTime = playTime_;
  result.CollectiblesTotal = static_cast<uint32_t>(collectibles.total);
  result.CollectiblesTaken = static_cast<uint32_t>(collectibles.collected);

  result.DefeatsWithinPar = result.Defeats <= result.ResultParDefeats;
  // Part seconds are dropped in the player's favour: with a par of 90, a time of 90.9 s still
  // counts and 91 s does not.
  result.TimeWithinPar = Tresk::FloorF(result.ResultPlayTime) <= result.ResultParTime;
  // A level without collectibles passes, as 0 >= 0.
  result.AllCollectibles = result.CollectiblesTaken >= result.CollectiblesTotal;
  // Comes last, so that the score is worked out from the fresh counts and flags.
  result.Score = tuning_.ComputeScore(result);
}
