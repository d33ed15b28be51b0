/*
 * Checks that a click on a dialogue box or on the HUD is used up there and does not also send the
 * hero walking. Each case starts a fresh level with open ground all round, brings up a box, clicks
 * and compares the hero's position before and after. The last two tests are the counterpart: a
 * click beside a lesson, or after a restart, must still move the hero.
 */
#include <functional>

#include "game/actors/heroes/player.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "tests/support/test_level.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using PageName::kDialogue;
using PageName::kHud;
using Tresk::Vector2;

// Ground under the whole screen, so that a click that gets through always sends the hero somewhere.
constexpr std::string_view kField = R"(
  ###############################
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #..............1..............#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.............................#
  #.......2.............3.......#
  #.............................#
  ###############################)";

DialogueSequencer& Sequencer() { return Game::Manager().Dialogue(); }

/// The group of the dialogue box whose arrow is shown, once it is fully there.
std::string ShownArrow(TestLevel& level) {
  // Holds the last name tried, so after a timeout the caller still gets a string, and the failure
  // is reported by the EXPECT below. An ASSERT cannot stand in a function that returns a value.
  std::string shown;
  const auto arrowIsShown = [&] {
    if (!Game::Gui().MainLayer().IsPageListed(kDialogue)) return false;
    for (const char* group : {"GROUP_L", "GROUP_R", "GROUP_C"}) {
      shown = std::string(group) + "/PICTO_SKIP";
      // An arrow that is still fading in does not count, as only an alpha of exactly 1 ends the
      // wait.
      if (IsOnScreen(kDialogue, shown) && ItemOf(kDialogue, shown).Node().worldColor.a == 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(level.RunUntil(arrowIsShown, 5)) << "no arrow";
  return shown;
}

void ShowSketchbookPage(TestLevel& level) {
  Game::Manager().ShowReward(Asset::kBonusPage, level.Spot("1"), Asset::kNone);
}

/// Level 1's lever: a line of Averan's, and then a lesson that waits until a lever is pulled.
void StartLeverLesson(TestLevel&) { Game::Manager().RequestHintDialogue(11, false); }

void ReachLeverLesson(TestLevel& level) {
  StartLeverLesson(level);
  // The first click passes the spoken line; only then does the sequencer come to the lesson that
  // awaits an action.
  level.Click(CentreOf(kDialogue, ShownArrow(level)));
  EXPECT_TRUE(level.RunUntil([] { return Sequencer().AwaitsAction(); }, 3));
  level.RunFor(1);
}

struct BoxCase {
  const char* name;
  /// Brings up the box, and returns the point that the player clicks.
  std::function<Vector2(TestLevel&)> open;
  // With a double click, the second press can land when the first has already begun to close the
  // box.
  bool twice = false;
};

const BoxCase kBoxCases[] = {
    {"the arrow of the sketchbook page's message",
     [](TestLevel& level) {
       ShowSketchbookPage(level);
       return CentreOf(kDialogue, ShownArrow(level));
     }},
    {"the arrow of the sketchbook page's message, twice",
     [](TestLevel& level) {
       ShowSketchbookPage(level);
       return CentreOf(kDialogue, ShownArrow(level));
     },
     true},
    {"the arrow of a line, and the lesson that follows it",
     [](TestLevel& level) {
       StartLeverLesson(level);
       return CentreOf(kDialogue, ShownArrow(level));
     },
     true},
    {"the box of a lesson",
     [](TestLevel& level) {
       ReachLeverLesson(level);
       return CentreOf(kDialogue, "GROUP_C/TEXT_TUTO");
     }},
    {"the pause tab, twice",
     [](TestLevel&) {
       // Points are fractions of the screen, so this lies 2% of its width to the right of the
       // tab's centre.
       return CentreOf(kHud, "BUTTON_SLIDE") + Vector2{0.02f, 0};
     },
     true},
    {"the restart button of the pause menu",
     [](TestLevel& level) {
       level.Click(CentreOf(kHud, "BUTTON_SLIDE") + Vector2{0.02f, 0});
       level.RunFor(1.1);
       return CentreOf(kHud, "BUTTON_RESTART");
     }},
    {"the restart button of the pause menu, twice",
     [](TestLevel& level) {
       level.Click(CentreOf(kHud, "BUTTON_SLIDE") + Vector2{0.02f, 0});
       level.RunFor(1.1);
       return CentreOf(kHud, "BUTTON_RESTART");
     },
     true},
    {"a hero's portrait", [](TestLevel&) { return CentreOf(kHud, "ICON_PERSO_2/BUTTON_01"); }},
    {"the counter of sparks", [](TestLevel&) { return CentreOf(kHud, "GROUP_COLLECTIBLE"); }},
};

TEST(BoxClicks, AClickThatABoxOrTheHudTakesNeverReachesTheLevel) {
  for (const BoxCase& box : kBoxCases) {
    SCOPED_TRACE(box.name);
    TestLevel level(kField, {.number = 1});
    level.RunFor(1.5);
    const Vector2 point = box.open(level);
    // Taken after the box is up, so that nothing done to bring it up counts as a walk. It is a
    // copy, and still holds the old place after the restart button has been clicked.
    const Tresk::Vector3 start = TestLevel::Hero(Hero::kAveran).Position();
    box.twice ? level.DoubleClick(point) : level.Click(point);
    // Long enough for a hero who had been given an order to have left the spot.
    level.RunFor(2);
    EXPECT_EQ(TestLevel::Hero(Hero::kAveran).Position(), start) << "the hero walked off";
  }
}

TEST(BoxClicks, APressOnTheHudNeverWalksTheHeroHoweverSoonThePointerLeavesIt) {
  for (const char* item : {"ICON_PERSO_2/BUTTON_01", "GROUP_COLLECTIBLE", "ICON_INVENTORY_CONTENT"}) {
    // With 0 the game runs no frame between the press and the first move, and sees both at once;
    // with 1 it sees the press on the item first.
    for (const int framesBeforeMoving : {0, 1}) {
      SCOPED_TRACE(std::string(item) + " " + std::to_string(framesBeforeMoving));
      TestLevel level(kField, {.number = 1});
      level.RunFor(1.5);
      const Vector2 from = CentreOf(kHud, item);
      const Tresk::Vector3 start = TestLevel::Hero(Hero::kAveran).Position();
      MovePointer(from);
      level.Step();
      SetKey(Tresk::Key::MouseLeft, true);
      level.Step(framesBeforeMoving);
      // The first move takes the pointer well off the item.
      for (int i = 10; i <= 40; ++i) {
        // Starts at 10/40, a quarter of the way to a point above open ground, and arrives there at
        // 40/40. From (0.1, 0.9) the first move would lead to (0.2, 0.7625).
        MovePointer(Lerp(from, {0.5f, 0.35f}, static_cast<float>(i) / 40));
        level.Step();
      }
      SetKey(Tresk::Key::MouseLeft, false);
      level.RunFor(1);
      EXPECT_EQ(TestLevel::Hero(Hero::kAveran).Position(), start) << "the hero walked off";
    }
  }
}

TEST(BoxClicks, TheLevelStillTakesAClickBesideALesson) {
  TestLevel level(kField, {.number = 1});
  level.RunFor(1.5);
  ReachLeverLesson(level);
  const Tresk::Vector3 start = TestLevel::Hero(Hero::kAveran).Position();
  level.Click({0.5f, 0.35f});
  level.RunFor(1);
  // Without this the tests above would also pass in a level that takes no clicks at all.
  EXPECT_NE(TestLevel::Hero(Hero::kAveran).Position(), start);
}

TEST(BoxClicks, ALevelRestartedByADoubleClickTakesTheClickAfterIt) {
  TestLevel level(kField, {.number = 1});
  level.RunFor(1.5);
  level.Click(CentreOf(kHud, "BUTTON_SLIDE") + Vector2{0.02f, 0});
  level.RunFor(1.1);
  level.DoubleClick(CentreOf(kHud, "BUTTON_RESTART"));
  EXPECT_FALSE(Game::Manager().IsPausedFor(PauseReason::Menu));
  level.WaitForFade();
  // Measured once the fade is over, so that it is the place of the hero in the restarted level.
  const Tresk::Vector3 start = TestLevel::Hero(Hero::kAveran).Position();
  level.Click({0.5f, 0.35f});
  level.RunFor(1);
  EXPECT_NE(TestLevel::Hero(Hero::kAveran).Position(), start);
}

}  // namespace
