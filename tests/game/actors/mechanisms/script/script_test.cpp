/*
 * Checks triggers, exits, dialogues, tutorials, fog and joining heroes in one shared room, where a
 * lever or the heroes' places switch them. Tests pull the lever directly with Work() and then poll
 * the game's state or wait for a message, which NextMessage() also dismisses so that play goes on.
 */
#include "tests/game/actors/mechanisms/puzzle.h"

namespace Testing {
namespace {

bool IsWon() { return Game::Manager().IsInState(InLevelState::Victory); }

// X covers two by two cells, room enough for two heroes at once. The legend passed in must say
// what X is, hence the plain `X spot` where a test has no use for it.
std::string Room(const std::string& legend) {
  return R"(
    #########
    #.....XX#
    #.1.L.XX#
    #.2.3...#
    #.......#
    #########
  legend
    L lever
  )" + legend;
}

TEST(Trigger, WinsTheLevelOnlyWhileItIsOn) {
  Puzzle level(Room("X exit when=L"));
  ASSERT_TRUE(level.WalkTo("X"));
  EXPECT_FALSE(IsWon());
  level.Work("L");
  EXPECT_TRUE(level.RunUntil(IsWon, 1));
  EXPECT_TRUE(level.RunUntilState(FlowState::Victory));
}

TEST(Trigger, CountsOnlyTheHeroesThatItIsMeantFor) {
  Puzzle level(Room("X trigger oru\nanyone trigger at=X stays"));
  ASSERT_TRUE(level.WalkTo("X"));
  EXPECT_FALSE(level["X"].IsActivated());
  level.Select(Hero::kOru);
  EXPECT_TRUE(level["anyone"].IsActivated());

  // Beside the spot where the first hero still stands, but within X.
  level.ClickGround(level.Spot("X") + Tresk::Vector3{1, 0, 0.6f});
  EXPECT_TRUE(level.Activates("X"));
  level.Select(Hero::kVek);
  EXPECT_FALSE(level["X"].IsActivated());
}

TEST(Trigger, AnExitCanWaitForSeveralHeroes) {
  Puzzle level(Room("X exit heroes=1,2"));
  ASSERT_TRUE(level.WalkTo("X"));
  level.Select(Hero::kOru);
  EXPECT_FALSE(IsWon());
  level.ClickGround(level.Spot("X") + Tresk::Vector3{1, 0, 0.6f});
  EXPECT_TRUE(level.RunUntil(IsWon, 10));
}

TEST(Event, ADialogueComesOnceAndMayWaitForAKey) {
  Puzzle level(Room("X spot\nfirst dialogue 3 when=L\nsecond dialogue 4 when=L found"));
  level.Work("L");
  EXPECT_EQ(level.NextMessage(), 3);
  EXPECT_EQ(level.NextMessage(2), Puzzle::kNoMessage);
  Game::Manager().OnObjectCollected(1);
  EXPECT_EQ(level.NextMessage(), 4);

  // Two pulls turn the lever off and on again, and a dialogue already shown must not return.
  for (int pull = 0; pull < 2; ++pull) {
    level.RunFor(1.1);
    level.Work("L");
  }
  EXPECT_EQ(level.NextMessage(2), Puzzle::kNoMessage);
}

TEST(Event, ATutorialRepeatsWhileItIsOn) {
  Puzzle level(Room("X spot\nlesson tutorial 6 when=L repeat=3"));
  level.Work("L");
  EXPECT_EQ(level.NextMessage(), 6);
  // With `repeat=3`, the next showing falls after these 2.5 s and within the 1 s that follows.
  EXPECT_EQ(level.NextMessage(2.5), Puzzle::kNoMessage);
  EXPECT_EQ(level.NextMessage(1), 6);
  level.RunFor(0.1);
  level.Work("L");
  EXPECT_EQ(level.NextMessage(5), Puzzle::kNoMessage);
  level.Work("L");
  EXPECT_EQ(level.NextMessage(1), 6);
}

TEST(Event, EnablesAHeroAndLiftsFog) {
  Puzzle level(Room("X fog\nsun sun at=X\nclear unfog at=X when=L\nfriend join vek when=L"));
  Game::Manager().HeroMask = 0b001;
  EXPECT_TRUE(level["sun"].IsInActiveFog());
  level.Work("L");
  // Vek's bit joins the first hero's: 0b001 | 0b100 = 0b101.
  EXPECT_EQ(Game::Manager().HeroMask, 0b101u);
  EXPECT_FALSE(level["sun"].IsInActiveFog());
  EXPECT_EQ(level["friend"].GetName(), "commun/mecanismes/event_01[Player].002");
}

}  // namespace
}  // namespace Testing
