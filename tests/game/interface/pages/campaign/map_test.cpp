/*
 * Plays through the world map and the level selection as a user would, with clicks and drags on a
 * running game. Most tests first write a profile with chosen progress, go through the title page
 * to the map, and then read texts, item states and the campaign's step. The campaign state shows
 * which level or cutscene a click really led to. The last test renders with the real backend and
 * probes single pixels.
 */
#include <gtest/gtest.h>

#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/menu/item.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

using PageName::kMap;
using PageName::kSelectLevel;

// Numbers count from 1 through the whole campaign. The step has to be searched for because the
// campaign's steps also include ones that are not levels; an unknown number gives the size of the
// table.
int StepOfLevel(int number) {
  const auto isIt = [number](const CampaignStep& step) {
    return step.isLevel && LevelIndex(step.world, step.level) == number - 1;
  };
  return static_cast<int>(std::ranges::find_if(kCampaignSteps, isIt) - kCampaignSteps.begin());
}

/// The first region is complete; in the second, level 7 has two marks and level 8 is next.
void OpenMap(TestGame& game) {
  Profile profile;
  profile.progress.furthestStep = StepOfLevel(8);
  std::fill_n(profile.progress.objectives.begin(), 6, 0xF);
  profile.progress.objectives[6] = Objective::kTimeWithinPar | Objective::kBonusFound;
  game.WriteProfile(profile);
  game.RunToMenus();
  ClickItem(game, PageName::kTitle, "BUTTON_PLAY");
  ASSERT_TRUE(WaitForPage(game, kMap));
}

// One click is enough only for the region the player is currently in. Another region needs a
// second click, as the first test below shows.
void OpenRegion(TestGame& game, const char* button) {
  ClickItem(game, kMap, button);
  ASSERT_TRUE(WaitForPage(game, kSelectLevel, 3));
}

TEST(WorldMap, ShowsTheProgressAndFliesToARegionOnItsSecondClick) {
  TestGame game;
  OpenMap(game);
  // The book counts found bonuses, 6 + 1 of 30. The compass counts the other three marks of a
  // level, 6 * 3 + 1 of 90. Region two holds levels 7 to 11 with 20 marks, and the 2 earned make
  // 10 percent.
  EXPECT_EQ(TextOf(kMap, "CONTAINER_BOOK/TEXT"), " 7/30");
  EXPECT_EQ(TextOf(kMap, "CONTAINER_COMPASS/TEXT"), "19/90");
  EXPECT_EQ(TextOf(kMap, "BUTTON_STAGE_02/BASIC/TEXT_JAUGE"), "10");
  EXPECT_FALSE(ItemOf(kMap, "BUTTON_STAGE_03").IsEnabled());

  ClickItem(game, kMap, "BUTTON_STAGE_01");
  // Two seconds are enough for a flight to show, so an absent vireon proves that the first click
  // started none.
  game.RunFor(2);
  EXPECT_FALSE(IsOnScreen(kMap, "PICTO_VIREON"));
  ClickItem(game, kMap, "BUTTON_STAGE_01");
  game.RunFor(1);
  EXPECT_TRUE(IsOnScreen(kMap, "PICTO_VIREON"));
  ASSERT_TRUE(WaitForPage(game, kSelectLevel, 2));
  EXPECT_EQ(TextOf(kSelectLevel, "LEVEL_1/TEXT_NUMBER_LEVEL"), "1");
}

TEST(WorldMap, ADoubleClickOnTheCurrentRegionOnlyOpensItsLevels) {
  TestGame game;
  Profile profile;
  profile.progress.furthestStep = StepOfLevel(13);
  std::fill_n(profile.progress.objectives.begin(), 12, Objective::kBonusFound);
  game.WriteProfile(profile);
  game.RunToMenus();
  ClickItem(game, PageName::kTitle, "BUTTON_PLAY");
  ASSERT_TRUE(WaitForPage(game, kMap));

  const Tresk::Vector2 point = CentreOf(kMap, "BUTTON_STAGE_03");
  game.DoubleClick(point);
  // The first click opens the level selection, where a play button lies under the same point. The
  // hit test below confirms that overlap, without which this check would pass for no reason.
  EXPECT_FALSE(game.RunUntilState(FlowState::LevelLoading, 2)) << "the second click played a level";
  ASSERT_TRUE(IsPageShown(kSelectLevel));
  ASSERT_TRUE(ItemOf(kSelectLevel, "LEVEL_2/BUTTON_PLAY").HitTest(point));
  game.Click(point);
  ASSERT_TRUE(game.RunUntilState(FlowState::LevelLoading));
  EXPECT_EQ(Game::Campaign().step, StepOfLevel(13));
}

/// What the vireon's sprite is multiplied by where it is drawn, fades of the page and of its groups included.
float DrawnAlpha(std::string_view path) { return ItemOf(kMap, path).Node().worldColor.a; }

TEST(WorldMap, TheVireonsShadowStaysTranslucentOnceItHasFadedIn) {
  TestGame game;
  OpenMap(game);
  ClickItem(game, kMap, "BUTTON_STAGE_01");
  game.RunFor(1);
  ClickItem(game, kMap, "BUTTON_STAGE_01");
  ASSERT_TRUE(game.RunUntil([] { return DrawnAlpha("PICTO_VIREON") == 1; }, 1));
  game.Step();
  // The shadow's own alpha, 0x60 of 255 or about 0.38, must survive the multiplication by the
  // finished fades, which are 1 by now.
  EXPECT_NEAR(DrawnAlpha("PICTO_VIREON_SHADOW"), 0x60 / 255.0f, 0.002f);
  EXPECT_TRUE(IsOnScreen(kMap, "PICTO_VIREON_SHADOW"));
}

TEST(WorldMap, FliesIntoANewRegionAndGoesOnByItself) {
  TestGame game;
  game.RunToMenus();
  // The step after level 6 is the first one past region one. With the change pending, the map
  // flies there without a click and then asks for the cutscene.
  Game::Campaign().step = StepOfLevel(6) + 1;
  Game::Campaign().regionChangePending = true;
  Game::Flow().AdvanceCampaign();
  ASSERT_TRUE(WaitForPage(game, kMap));
  const Tresk::Vector2 destination = CentreOf(kMap, "BUTTON_STAGE_02");
  EXPECT_GT(Distance(CentreOf(kMap, "PICTO_VIREON"), destination), 0.3f);
  ASSERT_TRUE(game.RunUntil([] { return Game::Flow().RequestedState() == FlowState::Video; }, 10));
  EXPECT_LT(Distance(CentreOf(kMap, "PICTO_VIREON"), destination), 0.1f);
  EXPECT_EQ(Game::Campaign().cutscene, 4);
  EXPECT_FALSE(Game::Campaign().regionChangePending);
}

TEST(LevelSelect, OpensOnTheFurthestLevelAndPlaysTheCardThatIsDraggedToTheMiddle) {
  TestGame game;
  OpenMap(game);
  OpenRegion(game, "BUTTON_STAGE_02");
  EXPECT_EQ(TextOf(kSelectLevel, "LEVEL_TITLE"), "The Porters' Way");
  // The first card is level 7, so the third is level 9, beyond the furthest one. The region has
  // five levels, which leaves the sixth card hidden. Gray compass marks stand for objectives not
  // yet met.
  EXPECT_TRUE(ItemOf(kSelectLevel, "LEVEL_3/LOCK").IsVisible());
  EXPECT_FALSE(ItemOf(kSelectLevel, "LEVEL_6").IsVisible());
  EXPECT_TRUE(ItemOf(kSelectLevel, "LEVEL_1/COFFRE_ON").IsVisible());
  EXPECT_TRUE(ItemOf(kSelectLevel, "LEVEL_1/COMPASS_DONE_GRAY").IsVisible());
  EXPECT_FALSE(ItemOf(kSelectLevel, "LEVEL_1/COMPASS_TIME_GRAY").IsVisible());
  EXPECT_FALSE(ItemOf(kSelectLevel, "LEVEL_1/BUTTON_PLAY").IsEnabled());

  // Pulling the strip to the right brings the previous card to the middle, and only there does its
  // play button work. The two seconds let the strip settle.
  game.Drag({0.3f, 0.9f}, {0.65f, 0.9f}, 1.5);
  game.RunFor(2);
  EXPECT_EQ(TextOf(kSelectLevel, "LEVEL_TITLE"), "The Lowest Step");
  ClickItem(game, kSelectLevel, "LEVEL_1/BUTTON_PLAY");
  ASSERT_TRUE(game.RunUntilState(FlowState::LevelLoading));
  EXPECT_EQ(Game::Campaign().level, 6);
  EXPECT_EQ(Game::Campaign().step, StepOfLevel(7));
}

TEST(LevelSelect, ReplaysACutsceneAndComesBack) {
  TestGame game;
  OpenMap(game);
  OpenRegion(game, "BUTTON_STAGE_02");
  game.Drag({0.3f, 0.9f}, {0.65f, 0.9f}, 1.5);
  game.RunFor(2);
  ClickItem(game, kSelectLevel, "FORTIN_1/BUTTON_PLAY");
  EXPECT_EQ(Game::Campaign().cutscene, 4);
  // The page must be seen to go first, or the wait for its return would succeed at once on the
  // page still showing.
  ASSERT_TRUE(game.RunUntil([] { return !IsPageShown(kSelectLevel); }));
  ASSERT_TRUE(WaitForPage(game, kSelectLevel));
  EXPECT_EQ(TextOf(kSelectLevel, "LEVEL_TITLE"), "The Lowest Step");
}

TEST(CampaignPages, AreDrawn) {
  for (const Host::Size size : {Host::Size{1280, 720}, Host::Size{960, 720}}) {
    TestGame game({.backend = Host::Backend::Real, .windowSize = size, .step = 0.1});
    OpenMap(game);
    const Picture map = game.Screenshot();
    map.Keep("map_" + std::to_string(size.width));
    EXPECT_GT(map.At(10, 10).b, map.At(10, 10).r + 0.1f) << "the sea";
    OpenRegion(game, "BUTTON_STAGE_02");
    const Picture strip = game.Screenshot();
    strip.Keep("level_select_" + std::to_string(size.width));
    // Both windows are 720 pixels high, so the row is fixed and only the column follows the width.
    EXPECT_GT(strip.At(size.width / 2 - 90, 517).r, 0.8f) << "the play button";
  }
}

}  // namespace
}  // namespace Testing
