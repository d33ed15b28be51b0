#pragma once

#include "game/framework/app/manager_base.h"
#include "game/framework/data/tunables.h"
#include "game/framework/play/play_mode.h"

enum class GameStatus { None, Idle, Running };

// TODO: the in-level states, the commands, the tunables and the level result.
class CGameManager : public CManagerBase {
 public:
  CGameManager() : CManagerBase(UpdatePriority::Logic) {}

  bool Init() override {
    Status = GameStatus::Idle;
    return CManagerBase::Init();
  }
  void LoadTunables(TuningPass) {}
  void StartLevel() { Status = GameStatus::Running; }
  void EndLevel() { Status = GameStatus::Idle; }

  /// Whether a hint or an event message is being shown.
  bool IsShowingMessage() const { return false; }
  /// Whether the dialogue sequencer runs an entry that waits for the player to do something.
  bool DialogueAwaitsAction() const { return false; }

  GameStatus Status = GameStatus::None;
  PlayMode LevelMode = PlayMode::None;
  int World = 0;
  int Level = 0;
};
