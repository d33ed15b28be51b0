/*
 * Drives the debug menu by key presses and checks which state, page or level it requests from the
 * flow. The fixture boots to the menus and opens the debug menu before each test. The key lists
 * depend on the order of the rows and on the tree starting closed, so a new row in the menu
 * changes what they reach.
 */
#include <gtest/gtest.h>

#include "game/framework/debug/development.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/gui/page_names.h"
#include "tests/support/test_game.h"

namespace {

using namespace Tresk::Key;

class DebugMenu : public testing::Test {
 protected:
  void SetUp() override {
    game_.RunToMenus();
    game_.SetStep(0.1);
    Open();
  }

  void Open() {
    // The request only starts the change of state, so keys must wait until the menu is active.
    Game::Flow().RequestState(FlowState::DebugMenu);
    ASSERT_TRUE(game_.RunUntilState(FlowState::DebugMenu));
  }

  void Press(std::initializer_list<Tresk::KeyIndex> keys) {
    for (const Tresk::KeyIndex key : keys) game_.PressKey(key);
  }

  Testing::TestGame game_;
};

TEST_F(DebugMenu, LaunchesALevelAsItsOwnCampaignStepAndIsReturnedTo) {
  // The second Enter opens the second branch inside the first, and three Downs lead to its third
  // row: world 1, level 2, which is index 1 * 10 + 2 = 12 and level number 13.
  Press({Enter, Down, Down, Enter, Down, Down, Down});
  EXPECT_EQ(Game::Flow().RequestedState(), FlowState::DebugMenu) << "opening a branch starts nothing";
  Press({Enter});
  ASSERT_TRUE(game_.RunUntilState(FlowState::InGame));
  EXPECT_EQ(Game::Manager().LevelNumber(), 13);
  const CampaignStep& step = kCampaignSteps[Game::Campaign().step];
  EXPECT_EQ(LevelIndex(step.world, step.level), 12);

  Game::Flow().ReturnFromLevel();
  ASSERT_TRUE(game_.RunUntilState(FlowState::DebugMenu));
  // Had the branches stayed open, two Downs would end on a row inside them and not on the viewer.
  Press({Down, Down, Enter});
  EXPECT_EQ(Game::Flow().RequestedState(), FlowState::Viewer) << "the tree starts closed again";
}

TEST_F(DebugMenu, ClosesABranchFromInsideAndOpensARegion) {
  // Left on an inner row closes the branch around it and returns to that branch's own row, so the
  // next Down reaches the second top row.
  Press({Right, Down, Left, Down, Right, Down, Down, Right, Down, Down, Down, Enter});
  EXPECT_EQ(Game::Flow().RequestedState(), FlowState::MenuLoading);
  EXPECT_EQ(Game::Flow().RequestedPage(), PageName::kSelectLevel);
  EXPECT_EQ(Game::Campaign().region, 2);
}

TEST(DebugKey, LeadsToTheMenuOnlyInADevelopmentBuild) {
  Testing::TestGame game;
  game.RunToMenus();
  game.PressKey(F1);
  // The expected state depends on the build, so the test is meaningful in both kinds.
  EXPECT_EQ(Game::Flow().RequestedState(), kDevelopmentBuild ? FlowState::DebugMenu : FlowState::Menus);
}

}  // namespace
