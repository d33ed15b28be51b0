/*
 * Plays the sample's levels by their own solutions and checks that each is won within par, with
 * the expected number of collectibles. A second check on the same level files starts the level and
 * floods the walkable grid from its things, to prove that no tile outside the map can be reached.
 * A separate test plays only the start of level 13's solution and then compares the sunstone's
 * glow with the game's answer to a click. The grid and the elements are read from the global game
 * state, so a level has to be started before any helper looks at them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace {

using namespace Testing;

// The parameter is the path of a level's source file, from which the tests take the level's
// number.
class SampleLevel : public testing::TestWithParam<std::string> {};

TEST_P(SampleLevel, IsWonWithinPar) {
  const Sample::CompiledLevel level = CompileSampleLevel(Sample::LevelNumberOf(GetParam()));
  TestGame game({.step = kSolutionStep});
  game.StartLevel(level.layout.World(), level.layout.Level());
  // A refused file would put the default level in its place, and the solution would then be played
  // on the wrong map.
  ASSERT_FALSE(Game::World().IsDefaultLevel()) << "the game refused the level's file";

  const Playthrough playthrough = PlaySolution(level, [&] { game.Step(); });
  std::fputs(playthrough.report.c_str(), stdout);
  ASSERT_TRUE(playthrough.won);

  const LevelResult& result = Game::Campaign().result;
  std::printf("Won in %.1f s (par %.0f), with %u of %u collectibles, %s the treasure.\n",
              result.ResultPlayTime, result.ResultParTime, result.CollectiblesTaken, result.CollectiblesTotal,
              result.BonusFound ? "and" : "without");
  // Counted from the layout itself, to compare with the total that the game reports from its own
  // table.
  const auto collectibles =
      std::ranges::count_if(level.layout.things, [](const auto& thing) { return thing.Is("collectible"); });
  EXPECT_EQ(result.CollectiblesTotal, collectibles) << "tunables/levels.txt has another count";
  EXPECT_TRUE(result.TimeWithinPar);
}

/// The first tile of the outside that can be walked to from where the heroes have business.
std::optional<Sample::Tile> FindWayOut(const Sample::LevelBuilder& layout) {
  const Sample::LevelMap& map = layout.map;
  const CVoxel& grid = Game::World().Grid();
  // Row by row, so a cell's index is z * width + x: on a grid 100 wide, cell (3, 2) is 203.
  const auto indexOf = [&](GridCell cell) { return static_cast<size_t>(cell.z * grid.Width() + cell.x); };
  std::map<size_t, Sample::Tile> outside;
  std::vector<bool> seen(static_cast<size_t>(grid.Width() * grid.Height()));
  std::vector<GridCell> reached;
  // A cell is marked as seen when it is queued, not when it is visited, so it enters the list at
  // most once and the search ends.
  const auto reach = [&](GridCell cell) {
    if (!grid.IsWalkable(cell) || seen[indexOf(cell)]) return;
    seen[indexOf(cell)] = true;
    reached.push_back(cell);
  };

  // Runs one tile past the map on all sides, so the ring around it is looked up as well as outside
  // tiles within it.
  for (int z = -1; z <= map.Height(); ++z) {
    for (int x = -1; x <= map.Width(); ++x) {
      const Sample::Tile tile{x, z};
      if (map.At(tile) == Sample::Symbol::kOutside) outside[indexOf(map.CellOf(tile))] = tile;
    }
  }
  // Props and lights are no starting points, as heroes need not reach them. A thing on a cell that
  // can't be walked adds no start either.
  for (const Sample::Thing& thing : layout.things)
    if (!thing.Is("prop") && !thing.Is("light")) reach(thing.cell);

  // The search goes by index and copies the cell, because reach appends to the list meanwhile and
  // may move its storage.
  for (size_t next = 0; next < reached.size(); ++next) {
    const GridCell cell = reached[next];
    if (const auto found = outside.find(indexOf(cell)); found != outside.end()) return found->second;
    // All eight neighbours count, so a diagonal slip between two blocked cells is reported as a
    // gap too.
    for (int z = -1; z <= 1; ++z)
      for (int x = -1; x <= 1; ++x) reach(cell + GridCell{x, z});
  }
  return std::nullopt;
}

// Out there the camera doesn't follow, and a hero who is off the screen takes no orders.
TEST_P(SampleLevel, HasNoGapInItsOuterWall) {
  const Sample::CompiledLevel level = CompileSampleLevel(Sample::LevelNumberOf(GetParam()));
  TestGame game({.step = kSolutionStep});
  game.StartLevel(level.layout.World(), level.layout.Level());
  if (const auto tile = FindWayOut(level.layout))
    FAIL() << "the way out is near column " << tile->x << " of row " << tile->z << ", both counted from 0";
}

/// Its lamp: a ring on the ground that glows amber while a click on the control is taken.
bool RingGlows(const CMechanism& control) {
  // The ring is shown by scaling its bone, so more than half size counts as lit.
  return control.Visual.FindBoneById(Tresk::InternedString("ready"))->GetWorldTransform().scale.x > 0.5f;
}

TEST(SampleLevel13, ItsSunstoneGlowsOnlyWhereAClickWakesIt) {
  Sample::CompiledLevel level = CompileSampleLevel(13);
  // Only the solution's first step is kept; the rest of the level is left unplayed so that the
  // sunstone can be tried by hand.
  level.solution.erase(level.solution.begin() + 1, level.solution.end());
  TestGame game({.step = kSolutionStep});
  game.StartLevel(level.layout.World(), level.layout.Level());
  (void)PlaySolution(level, [&] { game.Step(); });
  const auto sunstone =
      std::ranges::find_if(level.layout.things, [](const auto& thing) { return thing.Is("sun"); });
  const auto& sun = dynamic_cast<const CMechanism&>(*Game::World().Section().FindElement(sunstone->id));

  CGameManager& manager = Game::Manager();
  // The distances close in on the limit of 4.5 units: 6 and 4.8 must leave the ring dark, and 4
  // must light it.
  for (const float distance : {6.0f, 4.8f, 4.0f}) {
    // The first click sends the hero to the ground beside the sunstone, and the run gives time to
    // arrive; the second click is on the sunstone itself.
    game.Click(TestLevel::ScreenPoint(sun.GetPosition() + Tresk::Vector3{distance, 0, 0}));
    game.RunFor(4);
    const bool glows = RingGlows(sun);
    EXPECT_EQ(glows, distance < 4.5f) << distance << " units away";
    game.Click(TestLevel::ScreenPoint(sun.GetPosition() + Tresk::Vector3{0, 0.4f, 0}));
    const bool refused = game.RunUntil([&] { return manager.IsShowingMessage(); }, 1);
    // Glow and refusal must be opposites: a lit ring whose click is refused fails, and so does a
    // dark one whose click is taken.
    EXPECT_NE(refused, glows) << distance << " units away";
    if (refused) {
      EXPECT_EQ(manager.MessageId(), Hint::kSunTriggerAsleep);
    }
    while (manager.IsShowingMessage()) game.Click({0.5f, 0.8f});
  }
  // The last click, from 4 units away, was the accepted one, and its effect may take a while to
  // come.
  EXPECT_TRUE(game.RunUntil([&] { return sun.IsActivated(); }, 10)) << "Averan woke it with her medal";
}

// Names a test after its file: "a/b.txt" gives "b". Without a slash, rfind returns npos and adding
// 1 wraps to 0, so the name starts at the first character. GoogleTest takes only letters, digits
// and underscores here, and no duplicates.
std::string StemOf(const testing::TestParamInfo<std::string>& file) {
  const size_t start = file.param.rfind('/') + 1;
  return file.param.substr(start, file.param.rfind('.') - start);
}

INSTANTIATE_TEST_SUITE_P(Each, SampleLevel, testing::ValuesIn(Sample::LevelSourceFiles()), StemOf);

}  // namespace
