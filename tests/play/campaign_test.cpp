/*
 * Plays the whole campaign through its real menus, skipping videos with Escape and winning levels
 * with stored solutions, and checks what was played and saved. The fixture's journey gathers the
 * evidence: a device hook records the video steps, WinLevel the level steps and results. Unless
 * the address sanitizer is on, the progress is then erased and the campaign played again in the
 * same process, and the two journeys, saved profiles and pool sizes are compared.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_registry.h"
#include "engine/core/time/time_globals.h"
#include "engine/graphics/video/movie_player.h"
#include "game/framework/progress/campaign_state.h"
#include "game/world/level/game_world.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using namespace PageName;

constexpr double kMenuStep = Tresk::TimeGlobals::kMaxStep;
/// One block for each level. Padding, and lists that grew for the options page, make up less.
constexpr size_t kSmallestLeak = kLevelCount * 16;

/// The sanitizers make a run ten times as long, and a second would show them nothing new.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPlaysTwice = false;
#else
constexpr bool kPlaysTwice = true;
#endif

/// Bytes, by the pools' names.
using PoolUse = std::map<std::string, size_t>;

PoolUse MeasurePools() {
  PoolUse use;
  // Adding, rather than assigning, sums pools that share a name.
  for (const Tresk::ModulePool* pool : Tresk::Pools::kAll) use[pool->Name()] += pool->Heap().UsedBytes();
  for (const Tresk::HeapMemoryPool* pool : Tresk::PoolRegistry::All()) use[pool->Name()] += pool->UsedBytes();
  return use;
}

/// What one way through the campaign came to.
struct Journey {
  /// The steps that were played or watched, in that order.
  std::vector<int> steps;
  std::vector<float> playTimes;
  /// What the levels' results add up to.
  ProfileProgress earned{.furthestStep = kLastCampaignStep};
  int flightsOverTheMap = 0;
  PoolUse poolsAtTheEnd;
};

class Campaign : public testing::Test {
 protected:
  Campaign() {
    for (int number = 1; number <= kLevelCount; ++number) levels.push_back(CompileSampleLevel(number));
    game.Start();
    // The hook records video steps while other methods run the game, so they need no code for
    // videos.
    ScriptedDevices().onPoll = [this] { SkipVideoOnceItShows(); };
  }

  void SkipVideoOnceItShows() {
    const int step = Game::Campaign().step;
    // The last recorded step guards against a second tap: once step 2 is pushed, later polls
    // during its video return here.
    if (!Tresk::MoviePlayer::frameAvailable || (!journey.steps.empty() && journey.steps.back() == step))
      return;
    journey.steps.push_back(step);
    TapKey(Tresk::Key::Escape);
  }

  void Press(std::string_view page, std::string_view button) {
    // A fatal assertion leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop too.
    ASSERT_TRUE(WaitForPage(game, page)) << page << " is not shown";
    ClickItem(game, page, button);
  }

  void PlayFromTitleToTitle() {
    journey = {};
    ASSERT_NO_FATAL_FAILURE(Press(kTitle, "BUTTON_PLAY"));
    while (RunToLevelOrEnding() == FlowState::InGame) {
      ASSERT_NO_FATAL_FAILURE(WinLevel());
      ASSERT_NO_FATAL_FAILURE(LeaveResults());
    }
    ASSERT_NO_FATAL_FAILURE(Press(kEnding, "BUTTON_NEXT"));
    ASSERT_TRUE(WaitForPage(game, kCredits));
    ASSERT_TRUE(WaitForPage(game, kTitle, 300)) << "the credits never end";
    // Measured back at the title in both runs, so that the same state is compared.
    journey.poolsAtTheEnd = MeasurePools();
  }

  FlowState RunToLevelOrEnding() {
    bool sawMap = false;
    EXPECT_TRUE(game.RunUntil([&] {
      sawMap = sawMap || IsPageShown(kMap);
      return Game::Flow().CurrentState() == FlowState::InGame || Game::Flow().IsActive(FlowState::Ending);
    }));
    // Adds one at most, however many frames showed the map.
    journey.flightsOverTheMap += sawMap;
    return Game::Flow().CurrentState();
  }

  void WinLevel() {
    const int index = LevelIndex(Game::Campaign().world, Game::Campaign().level);
    journey.steps.push_back(Game::Campaign().step);
    game.SetStep(kSolutionStep);
    game.Step();
    ASSERT_FALSE(Game::World().IsDefaultLevel());
    const Playthrough playthrough = PlaySolution(levels[index], [&] { game.Step(); });
    ASSERT_TRUE(playthrough.won) << "level " << index + 1 << ":\n" << playthrough.report;
    game.SetStep(kMenuStep);

    // A reference into the live campaign state, so its values are copied into the journey before
    // the results page is left.
    const LevelResult& result = Game::Campaign().result;
    journey.playTimes.push_back(result.ResultPlayTime);
    journey.earned.bestScores[index] = static_cast<uint32_t>(result.Score);
    // Both par bits are expected unconditionally: a solution that misses a par makes the saved
    // progress differ from the earned.
    journey.earned.objectives[index] = Objective::kDefeatsWithinPar | Objective::kTimeWithinPar |
                                       (result.AllCollectibles ? Objective::kAllCollectibles : 0) |
                                       (result.BonusFound ? Objective::kBonusFound : 0);
  }

  /// The first click ends the counting.
  void LeaveResults() {
    ASSERT_NO_FATAL_FAILURE(Press(kVictory, "CONTAINER_SCORES"));
    ClickItem(game, kVictory, "BUTTON_NEXT");
  }

  void EraseProgress() {
    ASSERT_NO_FATAL_FAILURE(Press(kTitle, "BUTTON_PREFS"));
    ASSERT_NO_FATAL_FAILURE(Press(kOptions, "BUTTON_PROFIL"));
    ASSERT_NO_FATAL_FAILURE(Press(kConfirm, "BUTTON_OK"));
    game.RunFor(1);
    ASSERT_NO_FATAL_FAILURE(Press(kOptions, "BUTTON_BACK"));
    ASSERT_TRUE(WaitForPage(game, kTitle));
    // Erasing must leave a profile behind, with only its progress reset.
    ASSERT_EQ(game.SavedProfile().value().progress, ProfileProgress{});
  }

  std::vector<Sample::CompiledLevel> levels;
  Journey journey;
  // Declared last, so destroyed first, while the journey that the hook writes to still exists.
  TestGame game{{.step = kMenuStep}};
};

// The second time is in the same run of the game: whatever a level leaves behind, in a pool or in the game's
// state, shows as a difference.
TEST_F(Campaign, IsPlayedToTheCreditsTwiceAlike) {
  ASSERT_FALSE(game.SavedProfile());
  ASSERT_NO_FATAL_FAILURE(PlayFromTitleToTitle());
  // A copy, since the next run clears the journey.
  const Journey first = journey;
  std::vector<int> everyStep(kCampaignStepCount);
  std::iota(everyStep.begin(), everyStep.end(), 0);
  // Videos and levels together must give 0, 1, 2 and so on: a step missed, repeated or out of
  // order fails.
  EXPECT_EQ(first.steps, everyStep);
  EXPECT_EQ(first.flightsOverTheMap, kRegionCount - 1);
  EXPECT_THAT(first.earned.bestScores, testing::Each(testing::Gt(0u)));
  const Profile saved = game.SavedProfile().value();
  EXPECT_EQ(saved.progress, first.earned);
  if (!kPlaysTwice) return;

  ASSERT_NO_FATAL_FAILURE(EraseProgress());
  ASSERT_NO_FATAL_FAILURE(PlayFromTitleToTitle());
  EXPECT_EQ(journey.steps, first.steps);
  // Compared exactly, with no tolerance: the same solutions must take identical times.
  EXPECT_EQ(journey.playTimes, first.playTimes);
  EXPECT_EQ(game.SavedProfile(), saved);
  // With 30 levels the limit is 480 bytes: growth of 479 passes, while one 16-byte block kept by
  // each level fails.
  for (const auto& [pool, bytes] : first.poolsAtTheEnd)
    EXPECT_LT(journey.poolsAtTheEnd[pool], bytes + kSmallestLeak) << pool;
}

}  // namespace
