#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "game/framework/flow/campaign_state.h"
#include "game/world/level/game_world.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"

namespace {

using namespace Testing;

class SampleLevel : public testing::TestWithParam<std::string> {};

TEST_P(SampleLevel, IsWonWithinPar) {
  const Sample::CompiledLevel level = CompileSampleLevel(Sample::LevelNumberOf(GetParam()));
  TestGame game({.step = kSolutionStep});
  game.StartLevel(level.layout.World(), level.layout.Level());
  ASSERT_FALSE(Game::World().IsDefaultLevel()) << "the game refused the level's file";

  const Playthrough playthrough = PlaySolution(level, [&] { game.Step(); });
  std::fputs(playthrough.report.c_str(), stdout);
  ASSERT_TRUE(playthrough.won);

  const LevelResult& result = Game::Campaign().result;
  std::printf("Won in %.1f s (par %.0f), with %u of %u collectibles, %s the treasure.\n",
              result.ResultPlayTime, result.ResultParTime, result.CollectiblesTaken, result.CollectiblesTotal,
              result.BonusFound ? "and" : "without");
  const auto collectibles =
      std::ranges::count_if(level.layout.things, [](const auto& thing) { return thing.Is("collectible"); });
  EXPECT_EQ(result.CollectiblesTotal, collectibles) << "tunables/levels.txt has another count";
  EXPECT_TRUE(result.TimeWithinPar);
}

std::string StemOf(const testing::TestParamInfo<std::string>& file) {
  const size_t start = file.param.rfind('/') + 1;
  return file.param.substr(start, file.param.rfind('.') - start);
}

INSTANTIATE_TEST_SUITE_P(Each, SampleLevel, testing::ValuesIn(Sample::LevelSourceFiles()), StemOf);

}  // namespace
