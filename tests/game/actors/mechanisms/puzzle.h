#pragma once

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/game_manager.h"
#include "tests/support/test_level.h"

namespace Testing {

/// A test level with the steps that tests of mechanisms repeat.
class Puzzle : public TestLevel {
 public:
  static constexpr int kNoMessage = -1;

  using TestLevel::TestLevel;

  CMechanism& operator[](std::string_view name) const { return Get<CMechanism>(name); }
  static CLevelCamera& Camera() { return Game::World().LevelCamera(); }

  [[nodiscard]] bool TurnsOn(std::string_view name, bool on = true, double limitSeconds = 10) {
    return RunUntil([&] { return (*this)[name].IsOn() == on; }, limitSeconds);
  }
  [[nodiscard]] bool Activates(std::string_view name, bool activated = true, double limitSeconds = 10) {
    return RunUntil([&] { return (*this)[name].IsActivated() == activated; }, limitSeconds);
  }

  /// Works a control as a hero would, without the walk.
  void Work(std::string_view name) {
    ASSERT_TRUE(RunUntil([] { return Camera().CanStartChain(); }));
    Camera().StartActivationChain((*this)[name], true);
  }

  /// Clicks, and runs until the hero has got there and is done.
  void Use(std::string_view name) {
    Click(name);
    FinishOrder();
  }

  /// As dragging it there from the inventory does.
  void PutStatueOn(std::string_view name) {
    Game::World().Players().GetCurrentOrder()->SetFromInput({}, Position(name), PlayerOrderKind::PlaceStatue,
                                                            &(*this)[name]);
    FinishOrder();
  }

  /// Saves a checkpoint in the next frame, and none after it.
  void SaveLastCheckpoint() {
    Game::World().RequestCheckpoint();
    Step();
    StopCheckpoints();
  }
  static void StopCheckpoints() { Game::Manager().LevelMode = PlayMode::NoCheckpoints; }

  void Select(int hero) {
    Game::World().Players().SelectHero(hero);
    RunFor(0.5);
  }

  /// Runs until a message is shown, dismisses it and gives its number.
  int NextMessage(double limitSeconds = 10) {
    CGameManager& manager = Game::Manager();
    if (!RunUntil([&] { return manager.IsShowingMessage(); }, limitSeconds)) return kNoMessage;
    const int message = manager.MessageId();
    manager.ChangeState(InLevelState::Play);
    Step();
    return message;
  }

  int MessageFrom(std::string_view name) {
    Click(name);
    return NextMessage();
  }

 private:
  void FinishOrder() {
    Step(2);
    EXPECT_TRUE(RunUntil(
        [] {
          return CurrentHero().Order().Kind() == PlayerOrderKind::None &&
                 CurrentHero().State() == PlayerState::Idle;
        },
        20));
    Step(2);
  }
};

}  // namespace Testing
