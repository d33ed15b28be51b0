/*
 * Checks that the game follows the pad that is really connected, whatever the profile asks for,
 * and that the campaign can be won with it. The first test starts with a pad chosen but none
 * plugged in, passes a dialogue and the pause tab by mouse, then connects and disconnects a pad in
 * mid-level and watches the input mode and the pad's target indicator change. The parameterized
 * test plugs the pad in before the level starts and plays the level's solution through pad
 * controls.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_sequence.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/world/level/game_world.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using PageName::kDialogue;
using PageName::kHud;
using Tresk::Vector2;

bool IsPaused() { return Game::Manager().IsPausedFor(PauseReason::Menu); }
bool IsDialogueRunning() { return Game::Manager().Dialogue().IsRunning(); }
// Looks up the current hero at each call, so a level must be loaded, and a position to compare
// with later has to be copied.
const CPlayer& Hero() { return *Game::World().Players().GetCurrentHero(); }

TEST(PadMode, WithoutAPadTheMouseAndKeyboardPlayUntilOneIsConnected) {
  TestGame game;
  // The profile asks for a pad while none is connected, which is the conflict that the test is
  // about.
  game.WriteProfile({.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true}, .progress = {}});
  game.StartLevel(0, 0);
  game.WaitForFade();
  ASSERT_TRUE(game.RunUntil(IsDialogueRunning, 10)) << "the first dialogue does not come";

  bool tellsOfTheMouse = false;
  // The limit of 12 clicks ends the loop even if the mouse can't pass the dialogue, and the
  // assertion after it then fails.
  for (int clicks = 0; IsDialogueRunning() && clicks < 12; ++clicks) {
    game.RunFor(0.5);
    // The tip shows only during part of the dialogue, so one sighting before any of the clicks is
    // enough.
    tellsOfTheMouse =
        tellsOfTheMouse || TextOf(kDialogue, "GROUP_C/TEXT_TUTO").starts_with("Click the ground");
    game.Click({0.5f, 0.35f});
  }
  ASSERT_FALSE(IsDialogueRunning()) << "the mouse does not pass the dialogue";
  EXPECT_TRUE(tellsOfTheMouse) << "the tip speaks of the pad";
  EXPECT_EQ(Game::Input().Mode, InputMode::MouseAndKeyboard);

  game.RunFor(1);
  game.Click(PauseTabPoint());
  EXPECT_TRUE(game.RunUntil(IsPaused, 1)) << "the pause tab cannot be reached";
  game.RunFor(1.1);
  game.Click(PauseTabPoint());
  ASSERT_TRUE(game.RunUntil([] { return !IsPaused(); }, 1));
  game.RunFor(1);

  ScriptedDevices().ConnectPad(0, true);
  // A single frame is enough to take up the new pad, unlike its removal below.
  game.Step();
  EXPECT_EQ(Game::Input().Mode, InputMode::Gamepad);
  EXPECT_EQ(Game::Input().ChosenMode(), InputMode::Gamepad);
  const Tresk::Vector3 start = Hero().Position();
  game.SetStick(0, {0, 1});
  game.RunFor(1.5);
  // The stick keeps its position until it is set again, so it is centred before anything else is
  // checked.
  game.SetStick(0, {});
  EXPECT_GT(Length(Hero().Position() - start), 1) << "the stick does not walk the hero";
  EXPECT_NE(Game::World().PadIndicator().Indicator(), nullptr);

  ScriptedDevices().ConnectPad(0, false);
  // One frame finds the pad gone, and the next plays without it.
  game.Step(2);
  EXPECT_EQ(Game::Input().Mode, InputMode::MouseAndKeyboard);
  EXPECT_EQ(Game::World().PadIndicator().Indicator(), nullptr);
}

// Each level of the campaign, by the same solution as with the mouse and the lines for the pad besides.
class PadSolution : public testing::TestWithParam<int> {};

// The profile and the pad are both in place before the level starts, and the mode is asserted
// before play, so a win can't come from a fallback to the mouse.
TEST_P(PadSolution, WinsTheLevelWithThePadAlone) {
  const Sample::CompiledLevel level = CompileSampleLevel(GetParam());
  TestGame game({.step = kSolutionStep});
  game.WriteProfile({.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true}, .progress = {}});
  game.PlugInPad();
  game.StartLevel(level.layout.World(), level.layout.Level());
  ASSERT_EQ(Game::Input().Mode, InputMode::Gamepad);

  const Playthrough playthrough = PlaySolution(
      level, [&] { game.Step(); }, Controls::Pad);
  std::fputs(playthrough.report.c_str(), stdout);
  EXPECT_TRUE(playthrough.won);
}

// Range leaves out its end, hence the + 1: the levels run from 1 to kLevelCount.
INSTANTIATE_TEST_SUITE_P(Levels, PadSolution, testing::Range(1, kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
