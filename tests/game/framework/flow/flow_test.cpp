/*
 * Follows the flow from state to state: booting, fading, playing, restarting, shutting down and
 * walking the campaign. Tests write tunables and the profile before the game boots, then make a
 * request and run frames until the wanted state is active. StatesUntil records the states passed
 * on the way, and SkipAllVideos presses Escape so that cutscenes end by themselves. The campaign
 * tests address steps by their index in the order that the full walk spells out.
 */
#include <gtest/gtest.h>

#include "engine/core/time/clock.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/services/timer_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/text/text_manager.h"
#include "tests/support/test_game.h"

namespace {

using enum FlowState;
using Testing::TestGame;

/// The states through which the flow passes until `last` is active, from the current one.
std::vector<FlowState> StatesUntil(TestGame& game, FlowState last) {
  std::vector<FlowState> states;
  EXPECT_TRUE(game.RunUntil([&] {
    const FlowState state = Game::Flow().CurrentState();
    // Repeated states are stored once, so two videos in a row appear as a single Video.
    if (states.empty() || states.back() != state) states.push_back(state);
    // At least one change is required first. Otherwise a restart, which begins and ends in InGame,
    // would count as finished at once.
    return states.size() > 1 && Game::Flow().IsActive(last);
  }));
  return states;
}

void SkipAllVideos() {
  Testing::ScriptedDevices().onPoll = [down = false]() mutable {
    // The key alternates between down and up from poll to poll while a video is active, so each
    // video gets a fresh press. Outside a video it is released.
    Testing::SetKey(Tresk::Key::Escape, down = !down && Game::Flow().CurrentState() == Video);
  };
}

TEST(Flow, BootsThroughTheLoadingPageToTheTitleAndAppliesTheProfile) {
  TestGame game;
  game.WriteProfile(
      {.options = {.music = false, .inputMode = InputMode::Gamepad, .language = LanguageId::GER},
       .progress = {}});
  EXPECT_EQ(StatesUntil(game, Menus), (std::vector{None, MenuLoading, Menus}));
  // The loading page stays up for a while even when there is little to load.
  EXPECT_GT(Game::InterfaceClock().time, 2.0);
  EXPECT_EQ(Game::Flow().RequestedPage(), PageName::kTitle);

  EXPECT_EQ(Game::Text().Language(), LanguageId::GER);
  EXPECT_EQ(Game::Input().ChosenMode(), InputMode::Gamepad);
  EXPECT_EQ(Game::Campaign().musicVolume.option, 0.0f);
  EXPECT_EQ(Game::Campaign().soundVolumes[1].option, 1.0f);
}

TEST(Flow, LeavesOnlyOnceTheScreenIsBlackAndGoesToTheStateRequestedLast) {
  TestGame game;
  game.SetTunable("Menu_Fade_Duration", 0.5f);
  game.RunToMenus();
  // The slowed game clock must not slow the fade, and the change of state has to set the speed
  // back to 1.
  Game::Timer().SetSpeed(TimerClock::Game, 0.1f);

  Game::Flow().RequestState(Ending);
  // Half of the 0.5 second fade has passed, so the level is 0.5 and the old state is still
  // current.
  game.RunFor(0.25);
  EXPECT_EQ(Game::Flow().CurrentState(), Menus);
  EXPECT_NEAR(Game::Fade().Main().Level(), 0.5f, 0.04f);

  // The new request replaces the ending but does not restart the fade. About 0.25 seconds are
  // left, within the limit of 0.35, while a new fade would need 0.5.
  Game::Flow().RequestState(MenuLoading, PageName::kOptions);
  ASSERT_TRUE(game.RunUntil([] { return Game::Flow().CurrentState() != Menus; }, 0.35));
  EXPECT_EQ(Game::Flow().CurrentState(), MenuLoading);
  EXPECT_EQ(Game::GameClock().speed, 1.0f);

  // The menus are resident, so there is no loading page to wait behind.
  ASSERT_TRUE(game.RunUntilState(Menus, 0.1));
  EXPECT_EQ(Game::Flow().RequestedPage(), PageName::kOptions);
}

TEST(Flow, PlaysRestartsAndLeavesALevel) {
  TestGame game;
  game.StartLevel(0, 1);
  EXPECT_EQ(Game::Manager().Status, GameStatus::Running);
  EXPECT_EQ(Game::Manager().Level, 1);
  EXPECT_TRUE(Game::Resources().IsPackageLoaded(Package::kWallCaves));
  game.WaitForFade();

  // A value other than zero is needed to show that the restart clears the result.
  Game::Campaign().result.Defeats = 3;
  Game::Flow().RequestState(Restart);
  game.Step();
  // A restart turns the screen black within one frame instead of fading out.
  EXPECT_EQ(Game::Fade().Main().Level(), 1.0f);
  EXPECT_EQ(StatesUntil(game, InGame), (std::vector{InGame, Restart, InGame}));
  EXPECT_EQ(Game::Campaign().result.Defeats, 0u);

  Game::Flow().ReturnFromLevel();
  EXPECT_TRUE(Game::Campaign().focusCurrentStep);
  EXPECT_EQ(StatesUntil(game, Menus), (std::vector{InGame, MenuLoading, Menus}));
  EXPECT_EQ(Game::Flow().RequestedPage(), PageName::kSelectLevel);
  EXPECT_EQ(Game::Manager().Status, GameStatus::Idle);
}

TEST(Flow, ShutsDownCleanlyFromAnyFrameAndSavesNothing) {
  TestGame game({.step = 0.25});
  // The game is stopped before its first frame and then after 1, 2 and 4 frames of booting. The
  // same object boots again after each stop.
  for (const int frames : {0, 1, 2, 4}) {
    game.Step(frames);
    game.Stop();
  }
  // With steps of 0.25 seconds this interrupts the way into a level after 0.25 and after 3
  // seconds.
  for (const int frames : {1, 12}) {
    game.RunToMenus();
    Game::Flow().RequestState(LevelLoading);
    game.Step(frames);
    game.Stop();
  }
  game.StartLevel(0, 0);
  // The profile is marked as changed, yet stopping the game must not write it.
  Game::Profile().changed = true;
  game.Stop();
  EXPECT_FALSE(game.SavedProfile());
}

TEST(Campaign, WalksEveryLevelAndCutsceneInOrderToTheEnding) {
  TestGame game;
  game.RunToMenus();
  CFlowManager& flow = Game::Flow();
  CampaignState& campaign = Game::Campaign();

  std::string walk;
  int levels = 0;
  int cutscenes = 0;
  // The limit on the length ends the loop should the campaign never reach its ending.
  for (flow.ContinueCampaign(); flow.RequestedState() != Ending && walk.size() < 99; flow.AdvanceCampaign()) {
    if (flow.RequestedState() == Video) {
      EXPECT_EQ(campaign.cutscene, cutscenes++);
      walk += 'c';
    } else {
      // Worlds have ten levels, so world 1, level 2 must be the level with running number 12.
      EXPECT_EQ(campaign.world * 10 + campaign.level, levels++);
      // The unlocking at the end of the previous round must already have raised the progress to
      // this step.
      EXPECT_EQ(Game::Profile().progress.furthestStep, campaign.step);
      walk += 'L';
    }
    flow.UnlockNextLevel(false);
  }
  // Each row of the text is one world with ten levels, L for a level and c for a cutscene. The 55
  // letters are the steps 0 to 54.
  EXPECT_EQ(walk,
            "cLcLLLLcLccLLLcL"
            "LccLcLLcLcLcLLccLcL"
            "cLLcLcLccLLccLcLcLLc");
  EXPECT_EQ(campaign.step, 54);
  EXPECT_EQ(Game::Profile().progress.furthestStep, 54);
  // The levels belong to worlds 0 to 2, so the campaign ends one world further.
  EXPECT_EQ(campaign.world, 3);
  EXPECT_FALSE(game.SavedProfile());
}

TEST(Campaign, PlaysTwoCutscenesInARowAndSavesTheLevelAfterThem) {
  TestGame game;
  game.WriteProfile({.options = {}, .progress = {.furthestStep = 9}});
  game.RunToMenus();
  SkipAllVideos();
  // Step 8 is a level, 9 and 10 are cutscenes and 11 is the level with index 6, so one advance
  // runs through both videos and saves step 11.
  Game::Campaign().step = 8;
  Game::Flow().AdvanceCampaign();

  EXPECT_EQ(StatesUntil(game, LevelLoading), (std::vector{Menus, Video, LevelLoading}));
  EXPECT_EQ(Game::Campaign().level, 6);
  EXPECT_EQ(game.SavedProfile()->progress.furthestStep, 11);
}

TEST(Campaign, AReplayedCutsceneLeadsBackToTheLevelSelect) {
  TestGame game;
  game.WriteProfile({.options = {}, .progress = {.furthestStep = 20}});
  game.RunToMenus();
  SkipAllVideos();
  // Step 2 is a cutscene. As a replay it must change neither the step nor the progress of 20.
  Game::Campaign().step = 2;
  Game::Campaign().replayCutscene = true;
  Game::Flow().RequestState(Video);

  EXPECT_EQ(StatesUntil(game, Menus), (std::vector{Menus, Video, MenuLoading, Menus}));
  EXPECT_EQ(Game::Flow().RequestedPage(), PageName::kSelectLevel);
  EXPECT_EQ(Game::Campaign().step, 2);
  EXPECT_EQ(Game::Profile().progress.furthestStep, 20);
}

TEST(Campaign, ANewRegionIsReachedByWayOfTheWorldMap) {
  TestGame game;
  // Steps 3, 4 and 5 are the levels numbered 2, 3 and 4. The first advance stays in region 1 and
  // loads its level directly, even with a change pending. The second enters region 5, stored as
  // index 4, and goes to the map.
  game.SetTunable("Region_L02", 1);
  game.SetTunable("Region_L03", 1);
  game.SetTunable("Region_L04", 5);
  game.RunToMenus();
  CampaignState& campaign = Game::Campaign();
  campaign.step = 3;
  campaign.regionChangePending = true;

  Game::Flow().AdvanceCampaign();
  EXPECT_EQ(Game::Flow().RequestedState(), LevelLoading);
  Game::Flow().AdvanceCampaign();
  EXPECT_EQ(Game::Flow().RequestedState(), MenuLoading);
  EXPECT_EQ(Game::Flow().RequestedPage(), PageName::kMap);
  EXPECT_EQ(campaign.region, 4);
}

}  // namespace
