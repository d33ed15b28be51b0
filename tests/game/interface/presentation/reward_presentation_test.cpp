/*
 * Tests how the game presents a reward, a key or an artwork page, and when the player comes to own
 * it. Two tests open a container in a drawn level and follow the timing; the last drives the
 * presentation directly through Start, Update and Stop. They share one rule: a reward that is
 * dismissed, interrupted or stopped early is still given.
 */
#include "game/interface/presentation/reward_presentation.h"

#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene_node.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/projection.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/world/visuals/particle_pool.h"
#include "tests/support/test_level.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using Tresk::Vector3;

constexpr std::string_view kRoom = R"(
  ###########
  #.........#
  #..C...$..#
  #.........#
  #...213...#
  #.........#
  ###########
legend
  C chest green)";

RewardPresentation& Reward() { return Game::Manager().Reward(); }
// Needs a reward in progress, as Item is null once it is over.
Vector3 ItemPosition() { return Reward().Item()->node->GetWorldTransform().position; }

void Open(TestLevel& level, std::string_view name) {
  level.SetStep(1.0 / 30);
  level.Click(name);
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::Reward); }, 15));
}

TEST(Reward, AKeyFliesToTheCameraAndOnlyThenIsOwned) {
  TestLevel level(kRoom, {.drawn = true});
  Open(level, "C");
  // Taken before the scene darkens, to compare the same pixel with later.
  const Tresk::Color ground = level.Screenshot().At(1200, 400);
  level.RunFor(1);
  level.Screenshot().Keep("reward_key_rising");
  level.RunFor(2.05);
  // About 3.05 seconds after opening, the key has arrived: in the middle of the screen and 3 units
  // in front of the camera.
  ASSERT_EQ(Reward().State(), RewardState::Wait);
  EXPECT_LT(Length(TestLevel::ScreenPoint(ItemPosition()) - Tresk::Vector2{0.5f, 0.5f}), 0.01f);
  EXPECT_NEAR(Length(ItemPosition() - ViewCamera(Game::View()).cameraToWorld.Translation()), 3, 0.05f);
  const Picture shown = level.Screenshot();
  shown.Keep("reward_key");
  // The surroundings are dimmed to a quarter: a channel of 0.8 should now be 0.2, give or take
  // 0.04.
  EXPECT_TRUE(shown.Shows(1200, 400, ground * Tresk::Color{0.25f, 0.25f, 0.25f, 1}, 0.04f));

  // Ownership changes between about 3.75 and 4.1 seconds after opening, so the key is not yet
  // owned while it waits before the camera.
  level.RunFor(0.7);
  EXPECT_FALSE(Game::Manager().HasKey(1));
  level.RunFor(0.35);
  EXPECT_TRUE(Game::Manager().HasKey(1));
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 5));
  EXPECT_EQ(Reward().Item(), nullptr);
}

TEST(Reward, DismissingTheArtworksMessageStillGivesIt) {
  TestLevel level(kRoom, {.drawn = true});
  Open(level, "$");
  level.RunFor(4.3);
  const auto* message = ItemOf(PageName::kDialogue, "GROUP_C/TEXT_TUTO").As<Menu::CItemText>();
  EXPECT_TRUE(message->Text().ShownText().starts_with(u"You have found page 3 of"));
  EXPECT_FALSE(Game::Campaign().result.BonusFound);
  level.Screenshot().Keep("reward_page");

  // One click has to close the message, end the reward and still record the page.
  level.Click({0.5f, 0.2f});
  EXPECT_TRUE(Game::Manager().IsPlaying());
  EXPECT_FALSE(Game::Manager().Dialogue().IsRunning());
  EXPECT_TRUE(Game::Campaign().result.BonusFound);
}

TEST(Reward, OneThatInterruptsAnotherLosesNeither) {
  TestLevel level(kRoom);
  Reward().Start(Asset::kBonusPage, {1, 0, 1}, Asset::kEffectPage);
  EXPECT_EQ(Game::World().Particles().InUse(EffectCategory::BonusPage), 1);
  // Started over the page before that one was finished: the page must be credited at once and its
  // particle effect returned to the pool.
  Reward().Start(Asset::kFirstBonusKey + 3, {1, 0, 1}, Asset::kNone);
  EXPECT_TRUE(Game::Campaign().result.BonusFound);
  EXPECT_EQ(Game::World().Particles().InUse(EffectCategory::BonusPage), 0);

  // A single step far longer than the rise, which starts at height 0 and must end at 1.5.
  Reward().Update(10);
  EXPECT_NEAR(ItemPosition().y, 1.5f, 1e-5f) << "however long the step, it rises no further";
  // Stopping before the end hands over the key as well.
  Reward().Stop();
  EXPECT_TRUE(Game::Manager().HasKey(3));
}

}  // namespace
