#pragma once

#include <cstdint>

#include "engine/core/math/vector.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/base/enemy_kind.h"
#include "game/base/hero.h"
#include "game/base/manager_base.h"
#include "game/base/play_mode.h"
#include "game/framework/data/tunables.h"
#include "game/framework/play/free_look.h"
#include "game/framework/play/game_tuning.h"
#include "game/framework/play/player_commands.h"

class DefeatScene;
class DialogueSequencer;
class RewardPresentation;
enum class DefeatHero;

enum class GameStatus { None, Idle, Running };

enum class InLevelState {
  None = -1,
  Start,
  Play,
  HeroSwitch,  ///< Selects a hero who is off screen, behind a fade.
  FreeLook,    ///< The player pans the camera.
  Reward,      ///< What a chest or a treasure held is presented.
  HintWait,    ///< A hint waits for the hero to come to rest.
  HintDialogue,
  EventWait,  ///< A message of the level's script waits likewise.
  EventMessage,
  Victory,
  Caught,       ///< The guard seizes the hero, and the screen fades.
  CaughtScene,  ///< The defeat scene, then back to the checkpoint.
};

/// The game clock stands still while any of these holds.
enum class PauseReason { Menu = 1, Message = 2, CaughtScene = 3 };

/// Who the defeat scene shows.
struct CaughtRecord {
  DefeatHero hero = {};
  EnemyKind guardKind = EnemyKind::Pirate;
  EnemySize guardSize = EnemySize::Small;
  bool guardHasHat = false;
};

/// Runs one level, from StartLevel to EndLevel: its states, its pauses, its result, and the requests of its
/// actors. It acts on the intents that the input manager built in the frame before.
class CGameManager : public CManagerBase {
 public:
  /// The message of a level that has asked for none yet.
  static constexpr int kNoMessage = -1;

  CGameManager();
  ~CGameManager() override;

  bool Init() override;
  void Update() override;
  void Shutdown() override;
  void LoadTunables(TuningPass pass);

  /// The flow sets LevelMode, World and Level first.
  void StartLevel();
  void EndLevel();

  bool IsRunning() const { return Status == GameStatus::Running; }
  /// In the editor and outside a level: there are no heroes, and the actors' requests are ignored.
  bool PlayDisabled() const {
    return !IsRunning() || LevelMode == PlayMode::None || LevelMode == PlayMode::Editor;
  }
  /// 0 to 29, and the same counted from 1.
  int CurrentLevelIndex() const { return LevelIndex(World, Level); }
  int LevelNumber() const { return CurrentLevelIndex() + 1; }
  const GameTuning& Tuning() const { return tuning_; }
  const LevelTuning& CurrentLevelTuning() const { return tuning_.levels[CurrentLevelIndex()]; }

  InLevelState State() const { return state_; }
  bool IsInState(InLevelState state) const { return state_ == state; }
  bool IsPlaying() const { return state_ == InLevelState::Play; }
  /// Whether a hint or an event message is being shown.
  bool IsShowingMessage() const {
    return state_ == InLevelState::HintDialogue || state_ == InLevelState::EventMessage;
  }
  /// The dialogue that was asked for last.
  int MessageId() const { return messageId_; }
  /// Whether the dialogue sequencer runs an entry that waits for the player to do something.
  bool DialogueAwaitsAction() const;
  /// Does nothing for the present state, and once the level is won.
  void ChangeState(InLevelState state);

  void Pause(PauseReason reason);
  void Resume(PauseReason reason);
  bool IsPaused() const { return pauseReasons_ != 0; }
  bool IsPausedFor(PauseReason reason) const { return (pauseReasons_ & Bit(static_cast<int>(reason))) != 0; }

  /// Seconds for which the level has been played; messages, pauses and the endings do not count.
  float PlayTime() const { return playTime_; }
  /// Seconds left of the level's first second of play, during which mechanisms settle without a show.
  float StartupTimer() const { return startupTimer_; }
  /// Whether the player may change heroes now.
  bool OrdersAllowed() const { return ordersAllowed_; }
  bool IsHeroAvailable(int hero) const { return (HeroMask & Bit(hero)) != 0; }
  bool HasKey(int key) const { return (FoundKeys & Bit(key)) != 0; }

  /// Starts only from play, with a hero who is not busy.
  void SetFreeLook(bool on);
  /// Of the free-look camera, from the current hero.
  const Tresk::Vector3& FreeLookOffset() const { return freeLook_.Offset(); }
  /// The level camera's moves heed a camera zone of this many corners or more; free look, one of 2 or more.
  static constexpr size_t kCameraZoneMinimumForMoves = 4;
  /// Moves a point outside the level's camera zone to its border, and says whether it did. A zone of fewer
  /// than `minimumPoints` corners, or than 2, leaves the point as it is.
  bool ClampToCameraZone(Tresk::Vector3& point, Tresk::Vector3* correction = nullptr,
                         size_t minimumPoints = 2) const;
  /// Whether the carried object could be dropped at that point of the screen.
  bool PickUnderPointer(const Tresk::Vector2& screen) const { return PlayerCommands::CanDropAt(screen); }

  // These are ignored while play is disabled. None of them interrupts a victory or a defeat.
  /// `item` is the asset of the artwork or of a key; `effectAsset` may be Asset::kNone.
  void ShowReward(int item, const Tresk::Vector3& position, int effectAsset);
  /// A global dialogue belongs to no level.
  void RequestHintDialogue(int dialogue, bool global);
  void TriggerEventMessage(int dialogue);
  void TriggerVictory();
  /// For the guard who has caught a hero. Ignored in the test mode too.
  void CatchHero(const CaughtRecord& caught);

  /// The player has won that key.
  void OnObjectCollected(int key);
  void OnCollectibleTaken();
  /// Brings the campaign state's level result up to date.
  void ComputeResult();

  DialogueSequencer& Dialogue() const { return *dialogue_; }
  DefeatScene& Defeat() const { return *defeat_; }
  RewardPresentation& Reward() const { return *reward_; }

  GameStatus Status = GameStatus::None;
  PlayMode LevelMode = PlayMode::None;
  /// Both count from 0.
  int World = 0;
  int Level = 0;
  /// Bit h: hero h can be played.
  uint32_t HeroMask = 0;
  /// Bit n: the player holds key n.
  uint32_t FoundKeys = 0;
  /// The keys held at the last checkpoint.
  uint32_t CheckpointKeys = 0;

 private:
  /// Any handler may be null.
  struct StateHandlers {
    bool allowsPause = false;
    bool countsPlayTime = false;
    void (CGameManager::*enter)() = nullptr;
    void (CGameManager::*update)() = nullptr;
    void (CGameManager::*exit)() = nullptr;
  };

  /// 0 for a number that has no bit.
  static constexpr uint32_t Bit(int number) { return number >= 0 && number < 32 ? 1u << number : 0; }

  void ResetForLevel();
  void ResetLevelResult();
  void StopPresentations();
  void AdvanceTimers(float seconds);
  void UpdateWorldUnlessPaused();
  void UpdateOrdersAllowed();
  void CycleDebugSpeed();
  bool IsOutcomeDecided() const;
  bool RequestMessage(InLevelState waitState, int dialogue, bool global);

  const StateHandlers& Handlers() const;
  void Run(void (CGameManager::*handler)());
  void GoToPlay();
  void UpdatePlay();
  bool HandleHeroSwitch();
  bool HandleHeroCommands();
  void SelectPendingHero();
  void EnterHeroSwitch();
  void UpdateHeroSwitch();
  void ExitHeroSwitch();
  void EnterFreeLook();
  void UpdateFreeLook();
  void ExitFreeLook();
  void UpdateReward();
  void ExitReward();
  void WaitForHeroToSettle();
  void EnterMessage();
  void UpdateMessage();
  void ExitMessage();
  void EnterVictory();
  void UpdateVictory();
  void EnterCaught();
  void UpdateCaught();
  void ExitCaught();
  void EnterCaughtScene();
  void UpdateCaughtScene();
  void ExitCaughtScene();

  GameTuning tuning_;
  InLevelState state_ = InLevelState::None;
  /// Seconds of interface time since the state was entered.
  float stateTime_ = 0;
  float playTime_ = 0;
  float startupTimer_ = 0;
  uint32_t pauseReasons_ = 0;
  bool ordersAllowed_ = false;
  bool victoryPending_ = false;
  int pendingHero_ = Hero::kNone;
  int messageId_ = kNoMessage;
  bool messageIsGlobal_ = false;
  CaughtRecord caught_;

  PlayerCommands commands_;
  FreeLookPan freeLook_;
  Tresk::PoolPtr<DialogueSequencer> dialogue_;
  Tresk::PoolPtr<DefeatScene> defeat_;
  Tresk::PoolPtr<RewardPresentation> reward_;
};
