/*
 * Checks the page shown after a level: what it stores, how it counts up, and where its buttons
 * lead. A helper seeds the stored progress, starts the first level and forces the victory state
 * with a chosen result. The tests then either let the presentation run or skip it with a click,
 * and compare the page with the profile. The profile keeps the best of old and new, while the
 * page's remarks follow the latest run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_entry.h"
#include "engine/animation/animation_layer.h"
#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/key_tracks.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/menu/item.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

constexpr std::string_view kPage = PageName::kVictory;
constexpr int kFirstLevelStep = 1;

// A stored best score above 0 also brings the mark for time with it, so a later result can be
// checked against both.
void ShowResult(TestGame& game, const LevelResult& result, uint32_t storedBest = 0) {
  Profile profile;
  profile.progress.furthestStep = kFirstLevelStep;
  profile.progress.bestScores[0] = storedBest;
  profile.progress.objectives[0] = storedBest > 0 ? Objective::kTimeWithinPar : 0;
  game.WriteProfile(profile);
  game.StartLevel(0, 0);
  Game::Flow().RequestState(FlowState::Victory);
  ASSERT_TRUE(game.RunUntil([&] {
    // Set again at each check until the page is up, so that the page finds this result whenever it
    // reads it.
    Game::Campaign().result = result;
    return IsPageShown(kPage);
  }));
}

bool HasPopped(std::string_view item) { return ItemOf(kPage, item).Node().scale.x > 0.99f; }
// The button takes input only when the presentation has ended, which makes it the sign for that.
bool IsOver() { return ItemOf(kPage, "BUTTON_NEXT").TakesInput(); }

TEST(ResultsPage, CountsUpInStridesAndShowsAllThatWasEarned) {
  TestGame game;
  ShowResult(game, {.DefeatsWithinPar = true,
                    .TimeWithinPar = true,
                    .AllCollectibles = true,
                    .BonusFound = true,
                    .Score = 1000,
                    .ResultPlayTime = 130});
  // Read before any count has finished: the result is saved when the page appears, not when the
  // player leaves it.
  const Profile saved = game.SavedProfile().value();
  EXPECT_EQ(saved.progress.objectives[0], 0xFu);
  EXPECT_EQ(saved.progress.bestScores[0], 1000u);
  EXPECT_GT(saved.progress.furthestStep, kFirstLevelStep);
  EXPECT_FALSE(HasPopped("PICTO_COMPLET"));

  std::set<std::string> times, scores;
  ASSERT_TRUE(game.RunUntil([&] {
    times.insert(TextOf(kPage, "TEXT_TIME"));
    scores.insert(TextOf(kPage, "TEXT_SCORE"));
    return IsOver();
  }));
  // Sets keep each text once, however many frames show it. Time grows by 27 seconds a stride and
  // the sixth value is cut to 130 seconds, 2:10; the score goes 770, then 1000 instead of 1540.
  // The empty text is the state before counting.
  EXPECT_EQ(times, (std::set<std::string>{"", "0:00", "0:27", "0:54", "1:21", "1:48", "2:10"}));
  EXPECT_EQ(scores, (std::set<std::string>{"", "0", "770", "1000"}));
  for (const char* item : {"PICTO_COMPLET", "PICTO_BOOK", "NEW_RECORDS"})
    EXPECT_TRUE(HasPopped(item)) << item;

  ClickItem(game, kPage, "BUTTON_RESTART");
  EXPECT_TRUE(game.RunUntilState(FlowState::InGame));
}

TEST(ResultsPage, AClickSkipsToTheEndAndAWorseResultTakesNothingAway) {
  TestGame game;
  ShowResult(game, {.AllCollectibles = true, .Score = 40, .ResultPlayTime = 5000}, 900);
  game.Click({0.9f, 0.1f});
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(TextOf(kPage, "TEXT_TIME"), "59:59");
  for (const char* item : {"PICTO_COMPLET", "PICTO_BOOK", "NEW_RECORDS"})
    EXPECT_FALSE(HasPopped(item)) << item;
  EXPECT_EQ(Game::Profile().progress.bestScores[0], 900u);
  // Marks are joined, not replaced: the stored one for time stays although this run missed it. The
  // detail text below still says to try for the time, as it judges this run alone.
  EXPECT_EQ(Game::Profile().progress.objectives[0], Objective::kTimeWithinPar | Objective::kAllCollectibles);

  ClickItem(game, kPage, "BUTTON_OBJECTIVE_1");
  EXPECT_EQ(TextOf(kPage, "TEXT_DETAIL"), "You found the way through.");
  ClickItem(game, kPage, "BUTTON_OBJECTIVE_2");
  EXPECT_TRUE(TextOf(kPage, "TEXT_DETAIL").starts_with("Try to finish within"));
}

TEST(ResultsPage, TheHeroesSulkOnceAndAgainOnAClickAndContinueLeadsOn) {
  TestGame game;
  ShowResult(game, {});
  const auto& hero =
      static_cast<Tresk::GameObject&>(**Game::OverUiScene().objects[Tresk::ObjectKind::GameObject].begin());
  const auto plays = [&](std::string_view clip) {
    // Comparing the end of the name keeps the two clips apart, since "loose_screen_l" does not end
    // in "loose_screen".
    return hero.Controller()->layers.Front()->entries.Front()->clip->name.Text().ends_with(clip);
  };
  EXPECT_TRUE(plays("loose_screen_l"));
  for (const char* purpose : {"skips to the end", "is on the heroes"}) {
    game.Click({0.8f, 0.5f});
    EXPECT_TRUE(plays("loose_screen")) << "the click that " << purpose;
    // The one-time clip gives way to the looping one within three seconds, so the second click
    // starts from the same state as the first.
    EXPECT_TRUE(game.RunUntil([&] { return plays("loose_screen_l"); }, 3));
  }

  ClickItem(game, kPage, "BUTTON_NEXT");
  EXPECT_EQ(Game::Campaign().step, kFirstLevelStep + 1);
  EXPECT_TRUE(Game::Campaign().regionChangePending);
  EXPECT_EQ(Game::Flow().RequestedState(), FlowState::Video);
}

TEST(ResultsPage, DrawsTheHeroesBesideTheBoard) {
  for (const Host::Size size : {Host::Size{1280, 720}, Host::Size{960, 720}}) {
    TestGame game({.backend = Host::Backend::Real, .windowSize = size, .step = 0.1});
    ShowResult(game, {.DefeatsWithinPar = true,
                      .TimeWithinPar = true,
                      .AllCollectibles = true,
                      .BonusFound = true,
                      .Score = 4200,
                      .ResultPlayTime = 75});
    game.Click({0.9f, 0.1f});
    game.RunFor(2);
    const Picture picture = game.Screenshot();
    picture.Keep("results_" + std::to_string(size.width));
    int orange = 0;
    for (int x = size.width * 2 / 3; x < size.width; ++x) {
      const Tresk::Color pixel = picture.At(x, 440);
      // Adds 1 for an orange pixel. For example 0.9, 0.5, 0.2 passes, as 0.9 > 0.75 and 0.5 > 0.3,
      // while gray fails at the second condition.
      orange += pixel.r > 0.5f && pixel.r > 1.5f * pixel.g && pixel.g > 1.5f * pixel.b;
    }
    EXPECT_GT(orange, 30) << "Averan's coat";
  }
}

}  // namespace
}  // namespace Testing
