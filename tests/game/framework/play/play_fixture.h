/*
 * Shared ground for the tests of play: a large hall to walk in, short ways to reach the running
 * game's state, and helpers that step the game until something has happened. The tests include it
 * in place of the separate game headers.
 */
#pragma once

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/view/camera_manager.h"
#include "tests/support/near.h"
#include "tests/support/test_level.h"

namespace Testing {

/// Averan starts well inside the camera's zone, with Oru in view and Vek far out of it.
inline constexpr std::string_view kLongHall = R"(
  ################################
  #..............................#
  #..............................#
  #..............................#
  #.........n....................#
  #..............................#
  #......2..1..e...............3.#
  #..............................#
  #..............................#
  #..............................#
  #..............................#
  #..............................#
  ################################)";

// These look the game's objects up at each call, so they also serve a test that starts several
// levels in turn.
inline CGameManager& Manager() { return Game::Manager(); }
inline LevelResult& Result() { return Game::Campaign().result; }
inline int CurrentHeroIndex() { return Game::World().Players().CurrentHeroIndex(); }

// Gives false when the limit passes first, so the caller has to check the result before relying on
// the state.
[[nodiscard]] inline bool RunUntilInLevelState(TestGame& game, InLevelState state, double limitSeconds = 10) {
  return game.RunUntil([state] { return Manager().IsInState(state); }, limitSeconds);
}

/// As a click on the hero's portrait.
inline void AskForHero(TestGame& game, int hero) {
  Game::Input().HeroToSelect = hero;
  game.Step();
}

}  // namespace Testing
