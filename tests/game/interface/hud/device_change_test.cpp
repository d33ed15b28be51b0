/*
 * Plugs a pad in or pulls it out while something is going on: a question, a drag, a walk, a hiding
 * place or a dialogue. Most tests start a level through PadChosen, act with the first device, swap
 * it with PlugPad and then act with the other. They expect that the walk of the lost device ends,
 * that a drag or an open question lives on, and that the new device is obeyed at once.
 */
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "tests/support/test_level.h"
#include "tests/support/test_pages.h"

// A pad that is plugged in or pulled out in the middle of something: the device left stops acting, and
// what the HUD holds stays.
namespace {

using namespace Testing;
using PageName::kConfirm;
using PageName::kHud;
namespace PadKey = Tresk::PadKey;
using Tresk::Vector2;
using Tresk::Vector3;

constexpr std::string_view kRoom = R"(
  #############
  #...........#
  #..F..O..H..#
  #...........#
  #.2..1..3.P.#
  #...........#
  #...........#
  #############
legend
  F statue fox
  O statue owl
  H hideout barrel
  P plate)";

/// The pad is chosen in the options, and plugged in from the start or not.
TestLevelOptions PadChosen(bool pluggedIn) {
  // The flag is captured by value, because the lambda runs after this function has returned.
  return {.prepare = [pluggedIn](TestGame& game) {
    game.WriteProfile({.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true}, .progress = {}});
    if (pluggedIn) game.PlugInPad();
  }};
}

void PlugPad(TestLevel& level, bool in) {
  ScriptedDevices().ConnectPad(0, in);
  level.Step(2);
  // Holds only where the profile chooses the gamepad, as PadChosen does. A failure here ends this
  // helper but not the test that called it.
  ASSERT_EQ(Game::Input().UsesGamepad(), in);
}

bool IsPaused() { return Game::Manager().IsPausedFor(PauseReason::Menu); }
const CPlayer& Hero() { return TestLevel::CurrentHero(); }

/// Holds the stick towards the thing until the pad's indicator chooses it.
[[nodiscard]] bool AimPadAt(TestLevel& level, std::string_view name) {
  const CMechanism* mechanism = &level.Get<CMechanism>(name);
  return level.RunUntil(
      [&] {
        // Worked out anew in each frame, since the hero moves while the stick is held. The stick's
        // y runs against the world's z: a thing at (0, 0, -1) from the hero needs the stick at (0,
        // 1). The stick is still held when this returns.
        const Vector3 way = Normalized(Flattened(level.Position(name) - Hero().Position()));
        level.SetStick(0, {way.x, -way.z});
        return Game::World().PadIndicator().mechanismTarget == mechanism;
      },
      10);
}

TEST(DeviceChange, TheQuitQuestionStaysAndIsAnsweredOnce) {
  for (const bool padAtFirst : {true, false}) {
    SCOPED_TRACE(padAtFirst ? "the pad goes" : "a pad comes");
    TestLevel level(kRoom, PadChosen(padAtFirst));
    level.RunFor(0.5);
    if (padAtFirst) {
      level.PressPadButton(PadKey::Start);
    } else {
      level.Click(PauseTabPoint());
    }
    level.RunFor(1.1);
    ASSERT_TRUE(IsPaused());
    ClickItem(level, kHud, "BUTTON_QUIT");
    ASSERT_TRUE(WaitForPage(level, kConfirm));

    PlugPad(level, !padAtFirst);
    if (!padAtFirst) {
      // Start would normally close the pause menu, but here the question lies on top of it.
      level.PressPadButton(PadKey::Start);
      level.RunFor(0.5);
      EXPECT_TRUE(IsPaused()) << "resumed under the question";
    }
    ClickItem(level, kConfirm, "BUTTON_OK");
    // Longer frames, so that the 5 seconds of waiting take about 20 of them.
    level.SetStep(0.25);
    EXPECT_TRUE(level.RunUntilState(FlowState::Menus, 5)) << "the first Yes is lost";
  }
}

TEST(DeviceChange, TheHeroIconsShowTheButtonsOfTheDeviceInUse) {
  TestLevel level(kRoom, PadChosen(false));
  level.RunFor(1.5);
  // One digit for each item in the order of the list, so 1000 means that only the mouse's portrait
  // shows, and 0111 that only the three items of the pad do.
  const auto shown = [] {
    std::string icons;
    for (const char* item :
         {"ICON_PERSO_2/ICON_VEK", "ICON_PERSO_2_WIIU/ICON_VEK", "BUTTON_PC_LB", "BUTTON_PC_RB"})
      icons += IsOnScreen(kHud, item) ? "1" : "0";
    return icons;
  };
  EXPECT_EQ(shown(), "1000");
  PlugPad(level, true);
  level.RunFor(0.5);
  EXPECT_EQ(shown(), "0111");
  PlugPad(level, false);
  level.RunFor(0.5);
  EXPECT_EQ(shown(), "1000");
}

TEST(DeviceChange, AnObjectDraggedWithTheMouseIsPutDownWhenAPadComes) {
  TestLevel level(kRoom, PadChosen(false));
  level.Click("O");
  // A variant of 0 or more is the object in the hero's hands; below 0 they are empty.
  ASSERT_TRUE(level.RunUntil([] { return Hero().CarriedVariant() >= 0; }, 15));
  level.RunFor(2);

  MovePointer(CentreOf(kHud, "ICON_INVENTORY_CONTENT"));
  level.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  level.RunFor(0.3);
  MovePointer(level.ScreenPoint("P"));
  level.RunFor(0.2);
  // The pad comes while the button is still down. The drag has to survive that, as the release
  // further down is what puts the object on the plate.
  PlugPad(level, true);
  level.RunFor(0.2);
  EXPECT_TRUE(ReadHudInput({}).draggingItem) << "the drag was dropped";
  SetKey(Tresk::Key::MouseLeft, false);
  EXPECT_TRUE(level.RunUntil([] { return Hero().CarriedVariant() < 0; }, 15)) << "nothing was put down";
}

TEST(DeviceChange, AHeroHiddenWithTheStickHeldComesOutAtAClickOnceThePadHasGone) {
  TestLevel level(kRoom, PadChosen(true));
  ASSERT_TRUE(AimPadAt(level, "H"));
  // The stick stays held through the jump.
  level.PressPadButton(PadKey::A);
  ASSERT_TRUE(level.RunUntil([] { return Hero().State() == PlayerState::Hidden; }, 10));
  level.RunFor(0.5);

  PlugPad(level, false);
  // The stick was never let go before the pad went, so a push left over from it must not keep the
  // hero from obeying the click.
  level.Click("P");
  EXPECT_TRUE(level.RunUntil([&] { return level.HeroIsAt("P", 0.8f); }, 10)) << "still hidden";
}

TEST(DeviceChange, AHeroHiddenWithTheMouseComesOutAtAPushOfAPadPluggedInSince) {
  TestLevel level(kRoom, PadChosen(false));
  level.Click("H");
  ASSERT_TRUE(level.RunUntil([] { return Hero().State() == PlayerState::Hidden; }, 10));
  level.RunFor(0.5);

  PlugPad(level, true);
  level.SetStick(0, {0, -1});
  EXPECT_TRUE(level.RunUntil([] { return !Hero().Flags().hidden; }, 3));
  level.SetStick(0, {});
}

TEST(DeviceChange, AWalkOnTheStickStopsWhenThePadGoes) {
  TestLevel level(kRoom, PadChosen(true));
  level.RunFor(0.5);
  level.SetStick(0, {1, 0});
  level.RunFor(0.4);
  // A copy of the place where the pad went, from which the hero may drift less than 1.2 before
  // coming to rest.
  const Vector3 unplugged = Hero().Position();
  ASSERT_GT(Distance(unplugged, level.Spot("1")), 0.2f) << "the stick does not walk the hero";

  PlugPad(level, false);
  EXPECT_TRUE(level.RunUntil([] { return Hero().IsSettled(); }, 1)) << "the hero walks on";
  EXPECT_LT(Distance(Hero().Position(), unplugged), 1.2f);
  EXPECT_FALSE(Game::Input().Walk || Game::Input().Run);

  level.Click("2");
  EXPECT_TRUE(level.RunUntil([&] { return level.HeroIsAt("2", 0.8f); }, 10));
}

TEST(DeviceChange, AHeroThatTheStickHoldsAgainstAWallComesToRestWhenThePadGoes) {
  constexpr std::string_view kHall = R"(
    ###########
    #.........#
    #....n....#
    #..w.1.e..#
    #....s....#
    #.........#
    ###########)";
  // A wall, the push that leads to it, and the spot on the opposite side of the hall. The second
  // round starts from that spot, far enough from the wall for a new walk.
  struct Side {
    const char* name;
    Vector2 stick;
    /// A spot on the way back, a few cells from the wall.
    const char* back;
  };
  for (const Side side : {Side{"north", {0, 1}, "s"}, Side{"south", {0, -1}, "n"}, Side{"east", {1, 0}, "w"},
                          Side{"west", {-1, 0}, "e"}}) {
    TestLevel level(kHall, PadChosen(true));
    level.RunFor(0.5);
    // The pad comes back between the two, and goes again.
    for (const bool paused : {false, true}) {
      SCOPED_TRACE(testing::Message() << "the " << side.name << " wall" << (paused ? ", paused" : ""));
      if (paused) PlugPad(level, true);
      level.SetStick(0, side.stick);
      const Vector3 start = Hero().Position();
      Vector3 last = start;
      const bool stands = level.RunUntil(
          [&] {
            const bool still = Distance(Hero().Position(), last) < 0.001f;
            last = Hero().Position();
            // Standing still counts only at more than 0.5 from the start. In the first frames the
            // hero has not set off yet, and would otherwise pass for one stopped by the wall.
            return still && Distance(last, start) > 0.5f;
          },
          10);
      ASSERT_TRUE(stands) << "the hero does not reach the wall";
      level.RunFor(0.5);
      if (paused) {
        level.PressPadButton(PadKey::Start);
        level.RunFor(1.1);
        ASSERT_TRUE(IsPaused());
      }

      PlugPad(level, false);
      if (paused) {
        // The pad that opened the pause is gone, so the mouse has to close it before the hero can
        // be seen to settle.
        level.Click(PauseTabPoint());
        level.RunFor(1.1);
        ASSERT_FALSE(IsPaused());
      }
      EXPECT_TRUE(level.RunUntil([] { return Hero().IsSettled(); }, 2))
          << "the hero stays in state " << static_cast<int>(Hero().State()) << " with an order of kind "
          << static_cast<int>(Hero().Order().Kind()) << " to a point "
          << Distance(Flattened(Hero().Order().Destination()), Flattened(Hero().Position())) << " away";
      EXPECT_FALSE(Hero().Order().IsPending());

      level.Click(side.back);
      EXPECT_TRUE(level.RunUntil([&] { return level.HeroIsAt(side.back); }, 10)) << "the click is lost";
      level.RunFor(0.5);
    }
  }
}

TEST(DeviceChange, AMouseWalkThatFollowsThePointerStopsWhenAPadComes) {
  TestLevel level(kRoom, PadChosen(false));
  level.RunFor(0.5);
  MovePointer(level.ScreenPoint("P"));
  SetKey(Tresk::Key::MouseLeft, true);
  level.RunFor(0.6);
  // After 0.6 seconds the held button counts as a drag, which leads the hero after the pointer.
  ASSERT_TRUE(Game::Input().Drag);

  PlugPad(level, true);
  // The button is still down here, so these are cleared by the change of device and not by a
  // release.
  EXPECT_FALSE(Game::Input().Drag || Game::Input().PressActive || Game::Input().PointerDown);
  level.RunFor(1);
  SetKey(Tresk::Key::MouseLeft, false);
  level.SetStick(0, {-1, 0});
  const Vector3 from = Hero().Position();
  level.RunFor(0.5);
  level.SetStick(0, {});
  EXPECT_GT(Distance(Hero().Position(), from), 0.3f) << "the stick does not walk the hero";
}

TEST(DeviceChange, TheOpeningDialogueGoesOnWithWhicheverDeviceIsThere) {
  TestGame game;
  game.WriteProfile({.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true}, .progress = {}});
  game.PlugInPad();
  game.StartLevel(0, 0);
  game.WaitForFade();
  const auto running = [] { return Game::Manager().Dialogue().IsRunning(); };
  ASSERT_TRUE(game.RunUntil(running, 10)) << "the first dialogue does not come";

  // Each line with the other device; the pad comes and goes as the line is shown.
  for (int line = 0; running() && line < 12; ++line) {
    const bool pad = line % 2 == 0;
    // Done by hand, as PlugPad wants a TestLevel and this is a plain TestGame that plays the
    // game's own first level.
    ScriptedDevices().ConnectPad(0, pad);
    game.RunFor(0.5);
    ASSERT_EQ(Game::Input().UsesGamepad(), pad);
    if (pad) {
      game.PressPadButton(PadKey::A);
    } else {
      game.Click({0.5f, 0.35f});
    }
  }
  EXPECT_FALSE(running()) << "the dialogue does not pass";
  game.RunFor(1);
  EXPECT_TRUE(Game::Manager().OrdersAllowed());
}

}  // namespace
