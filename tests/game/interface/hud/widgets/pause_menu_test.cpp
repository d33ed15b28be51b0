/*
 * Plays the pause menu in a small scripted level and checks what it does to the hero, the input
 * and the profile. The drawer opens by a click, a drag or the pad's Start, and the tab that opens
 * it also closes it, so each step depends on the state the last one left. Buttons are then clicked
 * by name on the HUD page or on the confirm page, which stands between Quit and the menus. The
 * last test needs no level and checks the objectives' texts from bare numbers.
 */
#include "game/actors/heroes/player.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/hud/widgets/objectives_panel.h"
#include "tests/support/test_level.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using PageName::kConfirm;
using PageName::kHud;
using Tresk::Vector2;

constexpr std::string_view kRoom = R"(
  ###########
  #.........#
  #.1.....a.#
  #.2.3.*.*.#
  ###########)";

bool IsPaused() { return Game::Manager().IsPausedFor(PauseReason::Menu); }

// Needs a closed menu, since a click on the tab would close an open one. A failed ASSERT_TRUE
// leaves only this helper, and the calling test goes on.
void OpenMenu(TestLevel& level) {
  level.Click(PauseTabPoint());
  level.RunFor(1.1);
  ASSERT_TRUE(IsPaused());
}

TEST(PauseMenu, TheTabFreezesTheLevelAndLetsItGoOn) {
  TestLevel level(kRoom, {.drawn = true});
  level.SetStep(0.1);
  // The hero is still walking when the menu opens, so there is a movement to freeze. No second
  // click follows, so arriving at a later shows that the walk outlived the pause.
  level.Click("a");
  level.RunFor(0.5);
  level.Click(PauseTabPoint());
  ASSERT_TRUE(level.RunUntil(IsPaused, 0.3));
  const Tresk::Vector3 frozen = TestLevel::CurrentHero().Position();
  level.RunFor(1.1);
  EXPECT_EQ(TestLevel::CurrentHero().Position(), frozen);
  EXPECT_EQ(ItemOf(kHud, "OBJECTIF_3/TEXT_DETAIL").As<Menu::CItemText>()->Text().ShownText(),
            u"Find 2 more sparks.");
  level.Screenshot().Keep("hud_pause");

  level.Click(PauseTabPoint());
  level.Step(2);
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(level.RunUntil([&] { return level.HeroIsAt("a"); }, 10));
  level.RunFor(1);
  EXPECT_FALSE(IsOnScreen(kHud, "BUTTON_RESTART"));
  EXPECT_FALSE(IsOnScreen(kHud, "CONTAINER_CENTER"));
}

TEST(PauseMenu, TheDrawerCanBeDraggedOrFlicked) {
  TestLevel level(kRoom);
  level.RunFor(0.5);
  // The slow drag of 0.08 in 3 seconds changes nothing in either direction, and 0.2 opens the
  // drawer by its length although it is slow too. At 0.06 in 0.1 seconds the pointer goes 0.6 a
  // second, and that speed is enough over a shorter way. The order matters, as every drag starts
  // from the state the one before left.
  const auto drag = [&](float distance, double seconds) {
    level.Drag(PauseTabPoint(), PauseTabPoint() + Vector2{distance, 0}, seconds);
    level.RunFor(1.1);
  };
  drag(0.08f, 3);
  EXPECT_FALSE(IsPaused()) << "slow and short";
  drag(0.2f, 5);
  EXPECT_TRUE(IsPaused()) << "slow and far";
  drag(-0.08f, 3);
  EXPECT_TRUE(IsPaused());
  drag(-0.06f, 0.1);
  EXPECT_FALSE(IsPaused()) << "a flick";
  drag(0.06f, 0.1);
  EXPECT_TRUE(IsPaused());
}

TEST(PauseMenu, RestartBeginsTheLevelAnewWithTheMenuIntact) {
  TestLevel level(kRoom);
  ASSERT_TRUE(level.WalkTo("a"));
  OpenMenu(level);
  const Vector2 openPlace = CentreOf(kHud, "BUTTON_RESTART");
  ClickItem(level, kHud, "BUTTON_RESTART");
  // The level being left is InGame as well, but paused, so waiting for the state alone could end
  // before the restart.
  ASSERT_TRUE(level.RunUntil([] { return Game::Flow().IsActive(FlowState::InGame) && !IsPaused(); }, 10));
  ASSERT_TRUE(WaitForPage(level, kHud));
  EXPECT_TRUE(level.HeroIsAt("1"));
  level.RunFor(0.5);
  OpenMenu(level);
  EXPECT_LT(Length(CentreOf(kHud, "BUTTON_RESTART") - openPlace), 1e-4f);
}

TEST(PauseMenu, QuitAsksFirstAndMeanwhileNothingResumes) {
  TestLevel level(kRoom, {.drawn = true});
  level.SetStep(0.1);
  level.RunFor(0.5);
  OpenMenu(level);
  ClickItem(level, kHud, "BUTTON_QUIT");
  ASSERT_TRUE(WaitForPage(level, kConfirm));
  level.Screenshot().Keep("hud_quit");
  // Neither Start nor the later Cancel may let the level go on; both must leave the menu open
  // beneath the question.
  level.PressPadButton(Tresk::PadKey::Start);
  EXPECT_TRUE(IsPaused());
  ClickItem(level, kConfirm, "BUTTON_CANCEL");
  level.RunFor(1);
  EXPECT_TRUE(IsPaused());

  ClickItem(level, kHud, "BUTTON_QUIT");
  ASSERT_TRUE(WaitForPage(level, kConfirm));
  ClickItem(level, kConfirm, "BUTTON_OK");
  level.SetStep(0.25);
  EXPECT_TRUE(level.RunUntilState(FlowState::Menus));
  EXPECT_FALSE(HudKeyringAnchor());
  EXPECT_FALSE(CInputManager::PointerOverHud(ReadHudInput({0.05f, 0.05f})));
}

/// Whether a short press on the ground is taken for the world.
bool APressReachesTheWorld(TestLevel& level) {
  // The pointer arrives a step before the button goes down, and the flag is read while the button
  // is held. The steps after the release let the next call start with the button up.
  MovePointer(level.ScreenPoint("a"));
  level.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  level.Step(3);
  const bool reached = Game::Input().WorldPress;
  SetKey(Tresk::Key::MouseLeft, false);
  level.Step(3);
  return reached;
}

TEST(PauseMenu, WhileOpenItKeepsPressesFromTheWorldWhicheverDeviceOpenedIt) {
  for (const bool byPad : {false, true}) {
    SCOPED_TRACE(byPad ? "opened by the pad's Start, which then goes" : "opened by the tab");
    // The stored mode is the gamepad in both rounds, but the presses tested come from the mouse,
    // so open insists that no pad is in use by then.
    TestLevel level(kRoom, {.prepare = [](TestGame& game) {
                      game.WriteProfile({.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true},
                                         .progress = {}});
                    }});
    const auto open = [&] {
      if (byPad) {
        ScriptedDevices().ConnectPad(0, true);
        level.Step(2);
        level.PressPadButton(Tresk::PadKey::Start);
        ScriptedDevices().ConnectPad(0, false);
      } else {
        level.Click(PauseTabPoint());
      }
      level.RunFor(1.1);
      ASSERT_TRUE(IsPaused());
      ASSERT_FALSE(Game::Input().UsesGamepad());
    };
    level.RunFor(0.5);
    open();
    EXPECT_FALSE(APressReachesTheWorld(level)) << "open";
    ClickItem(level, kHud, "BUTTON_QUIT");
    ASSERT_TRUE(WaitForPage(level, kConfirm));
    EXPECT_FALSE(APressReachesTheWorld(level)) << "under the question";
    ClickItem(level, kConfirm, "BUTTON_CANCEL");
    level.RunFor(1);
    EXPECT_FALSE(APressReachesTheWorld(level)) << "once the question has gone";

    ClickItem(level, kHud, "BUTTON_RESTART");
    ASSERT_TRUE(level.RunUntil([] { return Game::Flow().IsActive(FlowState::InGame) && !IsPaused(); }, 10));
    ASSERT_TRUE(WaitForPage(level, kHud));
    level.RunFor(0.5);
    EXPECT_TRUE(APressReachesTheWorld(level)) << "in the level begun anew";
    open();
    EXPECT_FALSE(APressReachesTheWorld(level)) << "open again";
    level.Click(PauseTabPoint());
    level.RunFor(1.1);
    ASSERT_FALSE(IsPaused());
    EXPECT_TRUE(APressReachesTheWorld(level)) << "closed";
  }
}

TEST(PauseMenu, ASwitchChangesTheProfileButNotWhileItFlips) {
  TestLevel level(kRoom);
  level.RunFor(0.5);
  OpenMenu(level);
  MovePointer(CentreOf(kHud, "BUTTON_HELP"));
  // The second click comes three steps after the first, while the switch still flips. If both
  // counted, help would be true again; once 0.3 seconds have passed, a click does turn it back on.
  for (int click = 0; click < 2; ++click) {
    TapKey(Tresk::Key::MouseLeft);
    level.Step(3);
  }
  EXPECT_FALSE(Game::Profile().options.help);
  EXPECT_TRUE(Game::Profile().options.music);
  EXPECT_TRUE(Game::Profile().changed);
  level.RunFor(0.3);
  ClickItem(level, kHud, "BUTTON_HELP");
  EXPECT_TRUE(Game::Profile().options.help);
}

TEST(PauseMenu, ItsPanelsKeepApartOnANarrowScreen) {
  TestLevel level(kRoom, {.drawn = true, .windowSize = {1024, 768}, .prepare = [](TestGame& game) {
                            game.WriteProfile({.options = {.language = LanguageId::GER}, .progress = {}});
                          }});
  level.SetStep(0.1);
  level.RunFor(0.3);
  level.Screenshot().Keep("hud_narrow");
  OpenMenu(level);
  const auto rect = [](std::string_view path) { return HudRect::Of(ItemOf(kHud, path)); };
  EXPECT_FALSE(rect("CONTAINER_LEFT/CONTAINER_PAUSE").Overlaps(rect("CONTAINER_CENTER")));
  EXPECT_FALSE(rect("CONTAINER_TEXT").Overlaps(rect("CONTAINER_DOWN_RIGHT/CONTAINER_PAUSE")));
  EXPECT_NEAR(CentreOf(kHud, "CONTAINER_CENTER").x, 0.5f, 0.001f);
  level.Screenshot().Keep("hud_pause_narrow");
}

TEST(Objectives, SayWhatIsLeftToDo) {
  using enum ObjectiveState;
  // With 4 allowed, 1 defeat leaves 3, passed as the argument, and 3 leave one, which has a text
  // without a number. The fourth is still in progress and the fifth fails. Levels 1 and 23 get the
  // level-end text instead.
  const auto defeats = [](uint32_t soFar, uint32_t allowed, int level = 2) {
    return DefeatsObjective({.Defeats = soFar, .ResultParDefeats = allowed}, level);
  };
  // Played time counts in whole seconds: 24.9 leaves 90 - 24 = 66, shown as 1:06, and 90.9 still
  // shows 0:00. Only at 91 does it fail.
  const auto time = [](float played) {
    return TimeObjective({.ResultPlayTime = played, .ResultParTime = 90});
  };
  // For 2 taken of 150 the expected number is 97, which is 99 - 2 and not 150 - 2.
  const auto sparks = [](uint32_t taken, uint32_t total) {
    return CollectiblesObjective({.CollectiblesTaken = taken, .CollectiblesTotal = total});
  };
  const std::pair<ObjectiveStatus, ObjectiveStatus> cases[] = {
      {defeats(1, 4), {InProgress, "COMPASS_TRACKING_IN_PROGRESS_PLURAL", "3"}},
      {defeats(3, 4), {InProgress, "COMPASS_TRACKING_IN_PROGRESS_SINGULAR"}},
      {defeats(4, 4), {InProgress, "COMPASS_TRACKING_NO"}},
      {defeats(5, 4), {Failed, "COMPASS_TRACKING_FAIL"}},
      {defeats(0, 4, 1), {InProgress, "COMPASS_LEVEL_END"}},
      {defeats(0, 4, 23), {InProgress, "COMPASS_LEVEL_END"}},
      {time(24.9f), {InProgress, "COMPASS_TIME_IN_PROGRESS", "1:06"}},
      {time(90.9f), {InProgress, "COMPASS_TIME_IN_PROGRESS", "0:00"}},
      {time(91), {Failed, "COMPASS_TIME_FAIL"}},
      {sparks(2, 150), {InProgress, "COMPASS_COLLECTIBLES_IN_PROGRESS_PLURAL", "97"}},
      {sparks(4, 5), {InProgress, "COMPASS_COLLECTIBLES_IN_PROGRESS_SINGULAR"}},
      {sparks(5, 5), {Done, "COMPASS_COLLECTIBLES_DONE"}},
  };
  for (const auto& [got, wanted] : cases) {
    EXPECT_TRUE(got == wanted) << got.textId << " " << got.argument << " for " << wanted.textId;
  }
}

}  // namespace
