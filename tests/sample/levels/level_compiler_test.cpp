/*
 * Compiles levels from text and checks what the running game makes of them, then checks the
 * messages for faulty sources. The first three tests query a started level, through the global
 * Game::World() or through the TestLevel that set it up, so a level must be running before
 * ExpectSoundScenery() is called. The last test starts no game, since each of its sources ends the
 * compiler with an error.
 */
#include "game/world/ground/ground.h"
#include "game/world/ground/ground_tiler.h"
#include "game/world/walls/wall.h"
#include "game/world/zones/zone.h"
#include "tests/support/test_level.h"

namespace Testing {
namespace {

void ExpectSoundScenery(const std::string& name) {
  const CSection& section = Game::World().Section();
  for (const auto& link : section.Wall()->Links()) EXPECT_TRUE(link->IsBuildable()) << name;
  const GroundGrid<GroundCell>& cells = section.Ground()->surface.TiledCells();
  for (int row = 0; row < cells.Height(); ++row) {
    for (int column = 0; column < cells.Width(); ++column) {
      // The ASSERT leaves only this function, at the first cell without a tile; the calling test
      // goes on with its next check.
      ASSERT_NE(cells.At(column, row).tile, kInvalidTile) << name << " at " << column << ", " << row;
    }
  }
}

TEST(LevelCompiler, EveryLevelOfTheSampleLoadsWithItsHeroesOnFreeGround) {
  TestGame game;
  // One game takes the levels in turn, so all but the first start where another has run.
  for (const std::string& file : Sample::LevelSourceFiles()) {
    const auto level = Sample::CompileLevel(Sample::ReadSource(file), Sample::LevelNumberOf(file));
    game.StartLevel(level.layout.World(), level.layout.Level());
    ASSERT_FALSE(Game::World().IsDefaultLevel()) << file;
    ExpectSoundScenery(file);
    for (const char* hero : {"1", "2", "3"}) {
      EXPECT_TRUE(Game::World().Grid().IsWalkable(level.layout.Named(hero)[0]->cell)) << file << ": " << hero;
    }
  }
}

TEST(LevelCompiler, MakesAnyDrawingSoundAndKeepsThingsWithinReach) {
  TestLevel level(R"(
     ##+########
    /.:.,:.#,:,.\
    #:,1,:.#.:.#.#
    #.:.:,.%a.b..#
    ##^##==#######
    \.c.../
     #####)");
  ExpectSoundScenery("the drawing");
  for (const char* name : {"a", "b", "c", "+", "^"}) EXPECT_TRUE(level.IsWalkable(name)) << name;
}

TEST(LevelCompiler, AnAreaIsItsRoomOrTheRectangleOverItsSymbols) {
  TestLevel level(R"(
    ###########
    #1.g#.f...#
    #...+...a.#
    #.g.#.....#
    #...####..#
    #.c..b.#.e#
    ###########
  legend
    f fog
    g danger)");
  for (const char* name : {"a", "e"}) EXPECT_TRUE(level.Flags(name) & CellFlag::FogZone) << name;
  for (const char* name : {"b", "g"}) EXPECT_FALSE(level.Flags(name) & CellFlag::FogZone) << name;
  // The room around f is five columns wide on three rows and two columns wide on the two rows
  // below: an L, with six corners.
  EXPECT_EQ(level.Get<CZone>("f").polygon.Points().size(), 6u);
  const Sample::LevelBuilder& layout = level.Compiled().layout;
  // The two g span columns 2 to 3 and rows 1 to 3 of the drawing, counted from zero; c stands in
  // the same room but on row 5, so it gets -1.
  EXPECT_EQ(layout.DangerZoneAt(level.Cell("g") + GridCell{-6, 6}), level.Thing("g").id);
  EXPECT_EQ(layout.DangerZoneAt(level.Cell("c")), -1);
}

TEST(LevelCompiler, NamesTheLineOfAMistake) {
  // Each pattern starts with the line to be named, counted from one, while columns count from
  // zero: Q is the third symbol of its line and is reported in column 2.
  const std::pair<const char*, const char*> cases[] = {
      {"1.r\nlegend\nr prop jarre", "3: .*jarre.* is not loaded in level 1"},
      {"1.r\nlegend\nr prop unicorn", "3: the library has nothing like"},
      {"1..\n.~.", "2: .*gouffre.* is not loaded"},
      {"1\nlegend\nwalls caves", "3: these walls are not loaded"},
      {"1..\n..Q", "2: column 2 of the map: the legend lacks"},
      {"1\nlegend\nQ spot", "3: .* is not on the map"},
      {"1.r\nlegend\nr prop rocher fase=east", "3: .* none of this kind's options"},
      {"1..\n#+#", "2: .* two tiles of wall"},
      {"...", "1: .*no hero"},
  };
  for (const auto& [source, message] : cases) {
    // The compiler runs in a child process here, so the loop survives its exit; the pattern is
    // searched for in the child's stderr.
    EXPECT_DEATH(Sample::CompileLevel(Sample::ParseSource("level.txt", source), 1),
                 std::string("level.txt:") + message);
  }
}

}  // namespace
}  // namespace Testing
