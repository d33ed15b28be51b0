#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/solver/autoplayer.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"

namespace {

using namespace Testing;

bool IsAnyHeroSeen() {
  const auto guards = Game::World().Section().EnemySpawns();
  return std::ranges::any_of(guards, [](const CEnemySpawn* guard) { return guard->SeesHero(); });
}

bool IsCaught() {
  const CGameManager& manager = Game::Manager();
  return manager.IsInState(InLevelState::Caught) || manager.IsInState(InLevelState::CaughtScene);
}

// South of the camp's wall, outside its danger zone, the first guard's post looks through the forest at the
// hero. A checkpoint saved there while he patrols the far end would hand the hero to him at every return.
TEST(SampleLevel06, SavesNoCheckpointInSightOfAGuardsPost) {
  const Sample::CompiledLevel level = CompileSampleLevel(6);
  TestGame game({.step = kSolutionStep});
  game.StartLevel(level.layout.World(), level.layout.Level());
  Autoplayer player([&] { game.Step(); }, kSolutionStep);
  const auto& guard =
      dynamic_cast<const CEnemySpawn&>(*Game::World().Section().FindElement(level.layout.Named("G")[0]->id));
  const Tresk::Vector3 post = guard.Position();
  const Tresk::Vector3 farEnd = CellCentre(level.layout.Named("g")[0]->cell);
  const auto isAtFarEnd = [&] { return Length(Flattened(guard.Position() - farEnd)) < 0.3f; };
  ASSERT_TRUE(player.WaitUntil(isAtFarEnd, "the guard stays at his post"));

  const GridCell trap = WorldToCell({18.35f, 0, 27.77f});
  ASSERT_TRUE(player.GoTo(trap)) << player.Failure();
  const Tresk::Vector3 trapSpot = Autoplayer::Hero().Position();
  ASSERT_LT(Length(Flattened(trapSpot - post)), 4.5f);
  // Long enough for two regular checkpoints, while the guard is still away.
  ASSERT_TRUE(player.Wait(4.5)) << player.Failure();
  ASSERT_FALSE(guard.SeesHero());

  // As he comes back, he sees the idle hero.
  ASSERT_TRUE(game.RunUntil(IsCaught, 30));
  ASSERT_TRUE(game.RunUntil([] { return Game::Manager().IsPlaying(); }, 30));
  EXPECT_GT(Length(Flattened(Autoplayer::Hero().Position() - trapSpot)), 1.0f)
      << "the checkpoint was saved where the hero stood";
  EXPECT_LT(Length(Flattened(guard.Position() - post)), 0.01f) << "the guard is back at his post";

  const double restored = Game::Manager().PlayTime();
  while (Game::Manager().PlayTime() - restored < 2.5) {
    game.Step();
    ASSERT_FALSE(IsAnyHeroSeen() || IsCaught())
        << "seen " << Game::Manager().PlayTime() - restored << " s after the return to the checkpoint";
  }
}

// Guards perceive only the current hero, and a return to a checkpoint makes current again the hero who was
// current when it was saved. A hero who waits in sight of a post, while another is played out of sight,
// therefore holds no checkpoint back; the played hero in that place still does.
TEST(SampleLevel06, SavesACheckpointWhileOnlyAWaitingHeroIsInSightOfAPost) {
  struct Case {
    const char* what;
    /// Left in sight of the first guard's post, and the one whom the guard then catches.
    int inView = 0;
    /// Played for a few seconds before the catch: where he stands when the level starts, unless in view.
    int played = 0;
    bool saved = false;
  };
  const Case cases[] = {
      {"Averan waits in view while Oru is played", Hero::kAveran, Hero::kOru, true},
      {"Oru is played in view while Averan waits", Hero::kOru, Hero::kOru, false},
  };
  const Sample::CompiledLevel level = CompileSampleLevel(6);
  for (const auto& [what, inView, played, saved] : cases) {
    SCOPED_TRACE(what);
    TestGame game({.step = kSolutionStep});
    game.StartLevel(level.layout.World(), level.layout.Level());
    Autoplayer player([&] { game.Step(); }, kSolutionStep);
    const auto& guard = dynamic_cast<const CEnemySpawn&>(
        *Game::World().Section().FindElement(level.layout.Named("G")[0]->id));
    const Tresk::Vector3 post = guard.Position();
    const Tresk::Vector3 farEnd = CellCentre(level.layout.Named("g")[0]->cell);
    const auto isAtFarEnd = [&] { return Length(Flattened(guard.Position() - farEnd)) < 0.3f; };
    ASSERT_TRUE(player.WaitUntil(isAtFarEnd, "the guard stays at his post"));

    ASSERT_TRUE(player.Choose(inView)) << player.Failure();
    ASSERT_TRUE(player.GoTo(WorldToCell({18.35f, 0, 27.77f}))) << player.Failure();
    const Tresk::Vector3 trapSpot = Autoplayer::Hero().Position();
    ASSERT_TRUE(player.Choose(played)) << player.Failure();
    const CPlayer& hero = Autoplayer::Hero();
    const Tresk::Vector3 playedSpot = hero.Position();
    if (played != inView) {
      for (const CEnemySpawn* any : Game::World().Section().EnemySpawns())
        ASSERT_FALSE(any->WouldSeeFromPost(hero)) << "a post overlooks the played hero";
    }
    // Longer than a regular checkpoint takes to come, while the guard is still away.
    ASSERT_TRUE(player.Wait(2.5)) << player.Failure();
    ASSERT_FALSE(guard.SeesHero());

    // The guard, back at his post, catches the hero in view once that hero is played.
    ASSERT_TRUE(player.Choose(inView)) << player.Failure();
    ASSERT_TRUE(game.RunUntil(IsCaught, 30));
    ASSERT_TRUE(game.RunUntil([] { return Game::Manager().IsPlaying(); }, 30));
    const CPlayerManager& players = Game::World().Players();
    const float fromTrap = Length(Flattened(players.GetHero(inView)->Position() - trapSpot));
    if (saved) {
      EXPECT_EQ(players.CurrentHeroIndex(), played) << "the hero played at the checkpoint is played again";
      EXPECT_LT(Length(Flattened(Autoplayer::Hero().Position() - playedSpot)), 0.3f);
      EXPECT_LT(fromTrap, 0.3f) << "no checkpoint was saved while the other hero waited in view";
    } else {
      EXPECT_GT(fromTrap, 1.0f) << "the checkpoint was saved where the played hero stood in view";
    }
    EXPECT_LT(Length(Flattened(guard.Position() - post)), 0.01f) << "the guard is back at his post";

    const double restored = Game::Manager().PlayTime();
    while (Game::Manager().PlayTime() - restored < 5) {
      game.Step();
      ASSERT_FALSE(IsAnyHeroSeen() || IsCaught())
          << "seen " << Game::Manager().PlayTime() - restored << " s after the return to the checkpoint";
    }
  }
}

}  // namespace
