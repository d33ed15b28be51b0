// Each level of the sample, caught as a player is caught: the game's own catch, the defeat scene and the
// return to the checkpoint. What the return puts back must play on as it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text_format.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"

namespace {

using namespace Testing;

/// The sanitizers make a run ten times as long, and a second return would show them nothing new.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// A guard who walks less than this in a stretch of play stood still in it.
constexpr float kWalksAtLeast = 1;
/// Seconds of play before the catch and after the return in which the guards' walks are measured.
constexpr double kBeforeTheCatch = 60;
constexpr double kAfterTheReturn = 90;

/// The nearest guard catches the current hero, as when he sees him: every hero stops where he stands, and the
/// game plays the defeat scene and returns to the checkpoint. Returns once the scene is over.
[[nodiscard]] bool CatchAndReturn(TestGame& game) {
  const CPlayerManager& players = Game::World().Players();
  const CPlayer& hero = *players.GetCurrentHero();
  const auto guards = Game::World().Section().EnemySpawns();
  const auto distance = [&](const CEnemySpawn* guard) { return Length(guard->Position() - hero.Position()); };
  const CEnemySpawn* nearest = guards.empty() ? nullptr : *std::ranges::min_element(guards, {}, distance);
  CaughtRecord caught{.hero = static_cast<DefeatHero>(hero.HeroIndex())};
  if (nearest) caught = {caught.hero, nearest->Kind(), nearest->Size(), nearest->System().HasHat()};
  Game::Manager().CatchHero(caught);
  for (int index = 0; nearest && index < Hero::kCount; ++index) {
    if (CPlayerOrder* order = players.GetOrder(index)) order->ResetAtPoint(nearest->Position());
  }
  const CGameManager& manager = Game::Manager();
  return game.RunUntil([&] { return manager.IsInState(InLevelState::CaughtScene); }, 30) &&
         game.RunUntil([&] { return !manager.IsInState(InLevelState::CaughtScene); }, 30);
}

bool IsPlayedByMouse(const Sample::SourceLine& line) { return line.Word(0) != "pad"; }

class SampleLevelCaught : public testing::TestWithParam<std::string> {
 protected:
  SampleLevelCaught() : level(CompileSampleLevel(Sample::LevelNumberOf(GetParam()))) {}
  void SetUp() override { game.StartLevel(level.layout.World(), level.layout.Level()); }

  bool IsGuard(const std::string& name) const {
    const auto named = level.layout.Named(name);
    return !named.empty() && named[0]->Is("guard");
  }

  /// After the middle line of those that the mouse plays, or after a later one that the solution follows by
  /// waiting for a guard, so that it waits for him afresh once he is back at his post.
  size_t LineAfterTheMiddle() const {
    const Sample::SourceLines& lines = level.solution;
    std::vector<size_t> played;
    for (size_t index = 0; index < lines.size(); ++index)
      if (IsPlayedByMouse(lines[index])) played.push_back(index);
    const size_t middle = (played.size() + 1) / 2;
    for (size_t next = middle; next < played.size(); ++next) {
      const Sample::SourceLine& line = lines[played[next]];
      if (line.Word(0) == "wait" && line.WordCount() > 1 && IsGuard(line.Word(1)))
        return played[next - 1] + 1;
    }
    return played[middle - 1] + 1;
  }

  /// Plays the solution, caught once at the first checkpoint that is saved after the first `lines` of its
  /// lines. The line that the catch interrupts is played again if it fails or waits.
  Playthrough PlayCaughtAfter(size_t lines) {
    bool wanted = lines == 0;
    bool interrupted = false;
    const auto runFrame = [&] {
      game.Step();
      const CGameWorld& world = Game::World();
      if (!wanted || returned || !world.HasCheckpoint() || world.IsCheckpointRequested() ||
          !Game::Manager().IsPlaying())
        return;
      returned = interrupted = CatchAndReturn(game);
      ASSERT_TRUE(returned) << "the catch does not lead back to the checkpoint";
      caughtAt = Game::Manager().PlayTime();
    };
    BetweenLines between;
    between.done = [&](size_t done) {
      interrupted = false;
      if (done != lines || wanted) return;
      wanted = true;
      Game::World().RequestCheckpoint();
    };
    // A wait measures the guards, whom the return put back at their posts: it starts afresh.
    between.playAgain = [&](const Sample::SourceLine& line, bool failed) {
      return std::exchange(interrupted, false) && (failed || line.Word(0) == "wait");
    };
    const Playthrough playthrough = PlaySolution(level, runFrame, Controls::Mouse, kSolutionStep, between);
    std::fputs(playthrough.report.c_str(), stdout);
    return playthrough;
  }

  const Sample::CompiledLevel level;
  TestGame game{{.step = kSolutionStep}};
  bool returned = false;
  double caughtAt = 0;
};

TEST_P(SampleLevelCaught, IsWonFromItsFirstCheckpoint) {
  const Playthrough playthrough = PlayCaughtAfter(0);
  ASSERT_TRUE(returned) << "the level was won before its first checkpoint";
  std::printf("Caught at %.1f s, at the first checkpoint.\n", caughtAt);
  EXPECT_TRUE(playthrough.won) << "not won after the return to the first checkpoint";
}

class SampleLevelCaughtLater : public SampleLevelCaught {
 protected:
  void SetUp() override {
    if (kSanitized) GTEST_SKIP() << "the return is the same as from the first checkpoint";
    SampleLevelCaught::SetUp();
  }
};

TEST_P(SampleLevelCaughtLater, IsWonFromACheckpointPastItsMiddle) {
  const size_t after = LineAfterTheMiddle();
  const Playthrough playthrough = PlayCaughtAfter(after);
  ASSERT_TRUE(returned) << "no checkpoint was saved after line " << after << " before the victory";
  std::printf("Caught at %.1f s, at the first checkpoint after line %zu.\n", caughtAt, after);
  EXPECT_TRUE(playthrough.won) << "not won after the return to a checkpoint past the middle";
}

/// How far each guard of the level walks while the game runs for that long, or until a guard makes a catch.
std::vector<float> Walks(TestGame& game, double seconds) {
  Autoplayer player([&] { game.Step(); }, kSolutionStep);
  const auto guards = Game::World().Section().EnemySpawns();
  std::vector<float> walked(guards.size());
  std::vector<Tresk::Vector3> last;
  for (const CEnemySpawn* guard : guards) last.push_back(guard->Position());
  const auto measure = [&] {
    for (size_t index = 0; index < guards.size(); ++index) {
      walked[index] += Length(guards[index]->Position() - last[index]);
      last[index] = guards[index]->Position();
    }
    return false;
  };
  (void)player.WaitUntil(measure, "", seconds);
  return walked;
}

// The heroes stand where the level starts them while the guards patrol; each guard who walks in the minute
// before the catch walks again in the minute and a half after the return.
TEST_P(SampleLevelCaught, StopsNoGuardForGood) {
  Autoplayer player([&] { game.Step(); }, kSolutionStep);
  ASSERT_TRUE(player.WaitForControl()) << player.Failure();
  const std::vector<float> before = Walks(game, kBeforeTheCatch);
  ASSERT_TRUE(Game::World().HasCheckpoint()) << "no checkpoint is saved where the heroes start";
  ASSERT_TRUE(CatchAndReturn(game)) << "the catch does not lead back to the checkpoint";
  const std::vector<float> after = Walks(game, kAfterTheReturn);

  const auto guards = Game::World().Section().EnemySpawns();
  for (size_t index = 0; index < guards.size(); ++index) {
    if (before[index] < kWalksAtLeast) continue;
    const auto& thing = *std::ranges::find(level.layout.things, guards[index]->Id(), &Sample::Thing::id);
    EXPECT_GE(after[index], kWalksAtLeast)
        << "guard " << thing.name << " walks " << after[index] << " units in the " << kAfterTheReturn
        << " s after the return, against " << before[index] << " in the " << kBeforeTheCatch << " s before";
  }
}

std::string StemOf(const testing::TestParamInfo<std::string>& file) {
  const size_t start = file.param.rfind('/') + 1;
  return file.param.substr(start, file.param.rfind('.') - start);
}

INSTANTIATE_TEST_SUITE_P(Each, SampleLevelCaught, testing::ValuesIn(Sample::LevelSourceFiles()), StemOf);
INSTANTIATE_TEST_SUITE_P(Each, SampleLevelCaughtLater, testing::ValuesIn(Sample::LevelSourceFiles()), StemOf);

}  // namespace
