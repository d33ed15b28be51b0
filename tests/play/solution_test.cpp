/*
 * Plays small levels written as text, each followed by its solution lines, and checks whether they
 * are won and what the report says. Play sets up mouse or pad and hands PlaySolution a callback
 * that steps the game. One level is won, one fails in four ways, and one holds a line for the pad.
 */
#include "tests/play/solver/solution.h"

#include <gmock/gmock.h>

#include "tests/support/test_level.h"

namespace {

using namespace Testing;
using testing::HasSubstr;

Playthrough Play(const std::string& source, Controls controls = Controls::Mouse) {
  TestLevelOptions options;
  if (controls == Controls::Pad) {
    options.prepare = [](TestGame& game) {
      game.WriteProfile(
          {.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true}, .progress = {}});
      game.PlugInPad();
    };
  }
  TestLevel level(source, options);
  // The solver counts time in steps it is told of, so the level has to advance by the same step.
  level.SetStep(kSolutionStep);
  return PlaySolution(
      level.Compiled(), [&] { level.Step(); }, controls);
}

TEST(Solution, EveryVerbWorksFarBeyondTheScreen) {
  const Playthrough playthrough = Play(R"(
    ######################################
    #.........#.........~~...#...........#
    #..F......#.........~~.S.#....G....a.#
    #.........#.........~~...#...........#
    #.1.2.3...D.....P...######...........#
    #.........#..............#..H.....K..#
    #......L..#..............E...........#
    #.........#..............#...........#
    #.........#..............#####I#######
    ##########################.........#
                             #.....X...#
                             ###########
  legend
    F statue fox
    L lever
    D door when=L show
    P plate
    S sun
    E door when=P,S
    H hideout barrel
    G guard key=red route=a wait=3@north
    K keyhole red
    I door when=K
    X exit
  solution
    take F
    give oru
    use L
    wait D open
    use S
    hero oru
    put P
    hero vek
    go 23,6
    wait G at G facing north
    hide H
    bird G
    wait G at a
    wait G at G facing north
    wait 0.1
    go 29,7
    use K
    go X)");
  EXPECT_TRUE(playthrough.won) << playthrough.report;
}

TEST(Solution, AFailureNamesItsLineAndItsReason) {
  // The text ends in an indented empty line after "solution", where each case below puts its one
  // line.
  const std::string level = R"(
    #################
    #.....K.....#...#
    #.1.........#...#
    #...........D.X.#
    #.......a.G.#...#
    #...........#...#
    #################
  legend
    K keyhole red
    D door when=K
    G guard face=south
    X exit
  solution
  )";
  // Counting columns and rows from zero, G stands at 10,4 and faces south, so 10,5 is right in
  // front of it. D shuts X off until K is used, and the guard carries no key for K. The last case
  // is carried out but ends short of the exit.
  const std::pair<const char*, const char*> kCases[] = {
      {"go X", "no way leads there"},
      {"use K", "dialogue 12 of hints.txt"},
      {"go a 10,5", "made the catch"},
      {"go a", "the level is not won"},
  };
  for (const auto& [line, reason] : kCases) {
    const Playthrough playthrough = Play(level + line);
    EXPECT_FALSE(playthrough.won);
    EXPECT_THAT(playthrough.report, testing::AllOf(HasSubstr(line), HasSubstr(reason)));
  }
}

TEST(Solution, ALineForThePadIsPlayedWithThePadAlone) {
  const std::string level = R"(
    ###########
    #.1.2.3.X.#
    ###########
  legend
    X exit
  solution
    pad go X)";
  const Playthrough withPad = Play(level, Controls::Pad);
  EXPECT_TRUE(withPad.won) << withPad.report;
  EXPECT_THAT(withPad.report, HasSubstr("pad go X"));
  // With the mouse the solution's one line is passed over, so nobody walks to the exit.
  const Playthrough withMouse = Play(level);
  EXPECT_FALSE(withMouse.won);
  EXPECT_THAT(withMouse.report, testing::Not(HasSubstr("pad go X")));
}

}  // namespace
