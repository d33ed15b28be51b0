/*
 * Checks the scene that plays when a guard catches a hero. It is set off in three ways: by a real
 * catch in a small room, by reporting a catch to the game manager, and by starting the scene
 * directly. The first two follow it until play goes on again; the last drives Start and Stop by
 * hand to see that no actor of an earlier cast remains.
 */
#include "game/interface/presentation/defeat_scene.h"

#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene_node.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/game_renderer.h"
#include "tests/support/test_level.h"

namespace {

using namespace Testing;

constexpr std::string_view kRoom = R"(
  ###############
  #.............#
  #.1.....a.G...#
  #.2.3.........#
  ###############
legend
  G guard face=west)";

DefeatScene& Scene() { return Game::Manager().Defeat(); }

// The limit of 20 leaves time for a guard to reach the hero, as in the test that only clicks on a
// spot and waits.
bool RunUntilScene(TestLevel& level) {
  return level.RunUntil([] { return Scene().IsRunning(); }, 20);
}

TEST(DefeatScene, ACatchPlaysItWhileTheLevelIsPausedAndThenPlayGoesOn) {
  TestLevel level(kRoom, {.drawn = true});
  level.SetStep(0.1);
  level.Click("a");
  ASSERT_TRUE(RunUntilScene(level));
  level.RunFor(1.5);
  EXPECT_TRUE(Game::Manager().IsPaused());
  EXPECT_FALSE(Scene().IsDone());
  EXPECT_NE(Game::Renderer().ScreenTexture(), nullptr);
  const Tresk::Vector2 weapon =
      TestLevel::ScreenPoint(Scene().Actor(DefeatActor::Weapon)->node->GetWorldTransform().position);
  EXPECT_GT(weapon.x, 0.5f) << "it is in the hand of the guard, who stands on the right";
  level.Screenshot().Keep("defeat");

  // Being done and having stopped are checked apart: the scene reports its end first, and once
  // play has resumed it no longer runs and the screen texture is gone.
  EXPECT_TRUE(level.RunUntil([] { return Scene().IsDone(); }, 3));
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 10));
  EXPECT_FALSE(Scene().IsRunning());
  EXPECT_EQ(Game::Renderer().ScreenTexture(), nullptr);
}

TEST(DefeatScene, EveryHeroHasAClipWithGuardsOfBothSizes) {
  TestLevel level(kRoom, {.drawn = true});
  level.SetStep(0.25);
  for (const DefeatHero hero : {DefeatHero::Averan, DefeatHero::Oru, DefeatHero::Vek}) {
    for (const EnemySize size : {EnemySize::Small, EnemySize::Big}) {
      // Reporting the catch directly skips the chase. The wait for play at the end of each turn
      // lets the next catch start from a running level, six in all.
      Game::Manager().CatchHero({hero, EnemyKind::Pirate, size, true});
      ASSERT_TRUE(RunUntilScene(level));
      level.RunFor(2);
      EXPECT_FALSE(Scene().IsDone());
      EXPECT_EQ(Scene().Actor(DefeatActor::Hat), nullptr) << "only henchmen have hats";
      level.Screenshot().Keep("defeat_" + std::to_string(static_cast<int>(hero)) +
                              (size == EnemySize::Big ? "b" : "s"));
      ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 20));
    }
  }
}

TEST(DefeatScene, AHenchmanWearsHisHatAndASecondStartReplacesTheCast) {
  TestLevel level(kRoom, {.prepare = [](TestGame& game) { game.SetTunable("Enemy_Model_W01_L03", 3); }});
  Scene().Start(DefeatHero::Oru, EnemyKind::Henchman, EnemySize::Big, true);
  level.Step(2);
  ASSERT_NE(Scene().Actor(DefeatActor::Hat), nullptr);
  // A height above 1 shows that the hat sits up on the guard and was not left at the floor.
  EXPECT_GT(Scene().Actor(DefeatActor::Hat)->node->GetWorldTransform().position.y, 1);

  // There is no Stop in between: Start itself must remove the big guard and his hat. With false as
  // the last argument, the same kind of enemy comes without one.
  Scene().Start(DefeatHero::Vek, EnemyKind::Henchman, EnemySize::Small, false);
  level.Step(2);
  EXPECT_EQ(Scene().Actor(DefeatActor::Hat), nullptr);
  EXPECT_EQ(Scene().Actor(DefeatActor::Guard)->creator, ResolvedAsset(Asset::kHenchmanSmall));
  Scene().Stop();
  // A second Stop finds nothing to end and must be harmless.
  Scene().Stop();
  EXPECT_EQ(Scene().Actor(DefeatActor::Hero), nullptr);
}

}  // namespace
