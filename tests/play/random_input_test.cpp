// --gtest_random_seed=N gives every test here other input.
#include <gtest/gtest.h>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/play/pointer_ray.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/view/projection.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "tests/play/random_player.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_level.h"

namespace {

using namespace Testing;
using Tresk::Vector2;
using Tresk::Vector3;

/// Everything that a hero can meet, within a few steps.
constexpr std::string_view kCrowdedLevel = R"(
  ###################
  #.C.K.$..#.~...S..#
  #........#.~......#
  #.L.F.O..D.T..H...#
  #.1.2.3..#.~..g.G.#
  #.W.P.Q.Y#.~.A..!.#
  #...*..B.%.~......#
  #.N..R...#.~..Z.f.#
  ####E##############
  #..e..U......V..X.#
  #.................#
  ###################
legend
  C chest red
  K keyhole red
  L lever
  D door when=L show
  W switch time=4
  T platform line when=W
  F statue fox
  O statue owl
  B stone
  P plate
  Q stand fox
  N stand hare timed
  hare statue hare at=N
  R plate star
  Y clue star
  S sun
  E door when=P,K,S logic=or
  H hideout barrel
  A hideout crate
  G guard key=blue route=g wait=2@north
  ! danger size=5,6
  Z flock count=3 radius=1
  f fog size=2,2
  U dialogue 1
  V camera when=Q
  X exit)";

// The fixture owns no game: each test builds its own, writes the profile into it and hands it to
// Play. Seed() settles the input device, the profile and the random streams alike.
class RandomInput : public testing::TestWithParam<int> {
 protected:
  // The parameter varies the seed within one run, and the flag shifts it by 101 a time. As 101 is
  // odd, raising the flag by one also swaps mouse and pad: parameter 1 gives seed 1, a mouse run,
  // under flag 0, and seed 102, a pad run, under flag 1.
  uint32_t Seed() const { return static_cast<uint32_t>(GTEST_FLAG_GET(random_seed) * 101 + GetParam()); }
  bool UsesPad() const { return Seed() % 2 == 0; }

  void WriteProfile(TestGame& game, int furthestStep) const {
    Profile profile;
    profile.options.inputMode = UsesPad() ? InputMode::Gamepad : InputMode::MouseAndKeyboard;
    profile.progress.furthestStep = furthestStep;
    for (int level = 0; level < kLevelCount; level += 3)
      profile.progress.objectives[level] = Objective::kBonusFound;
    game.WriteProfile(profile);
  }

  /// With `pullsThePad`, each time the pad goes the hero must come to rest, and then walk at a click.
  void Play(TestGame& game, int frames, bool pullsThePad = false) const {
    {
      // The inner block ends the player's life before the final check: its destructor unhooks it
      // and releases the keys, or random input would go on while the game is meant to settle.
      RandomPlayer player(game, Seed(), pullsThePad);
      std::mt19937 random(Seed());
      for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        ASSERT_TRUE(AreHeroesInTheLevel()) << "in frame " << frame;
        if (!player.PulledThePad()) continue;
        // An ASSERT in a helper returns from that helper alone, so this passes its failure on and
        // ends Play too.
        ASSERT_NO_FATAL_FAILURE(PlayOnWithTheMouse(game, random)) << "in frame " << frame;
        player.PlayOn();
      }
    }
    // The player may have left a step of 0, with which no game time would pass.
    game.SetStep(0.1);
    EXPECT_TRUE(game.RunUntil(AwaitsThePlayer))
        << "stuck in the flow's state " << static_cast<int>(Game::Flow().CurrentState())
        << " and the level's " << static_cast<int>(Game::Manager().State()) << DescribeHero();
  }

 private:
  /// Once the pad has gone: left alone, the game comes to wait for the player, and a click on free ground
  /// a few cells from the hero walks him there.
  static void PlayOnWithTheMouse(TestGame& game, std::mt19937& random) {
    game.SetStep(0.05);
    ASSERT_TRUE(game.RunUntil(AwaitsThePlayer, 20)) << "left alone once the pad had gone" << DescribeHero();
    // What the pad asked for in its last frame, such as a pause, comes first.
    game.RunFor(0.25);
    // AwaitsThePlayer also accepts a menu, a dialogue or the free look, where a click on the
    // ground gives no order. Such a stop ends the check without a failure.
    if (!TakesOrders()) return;
    const CPlayer& hero = TestLevel::CurrentHero();
    const std::optional<GridCell> ground = FreeGroundNear(hero.Cell(), random);
    if (!ground) return;
    const Vector3 from = hero.Position();
    game.Click(ProjectWorldToScreen(Game::View(), CellCentre(*ground)).value());
    // If play ends meanwhile, for instance by a catch, that passes too, as the hero can then no
    // longer be expected to walk.
    const bool walks = game.RunUntil(
        [&] { return Distance(hero.Position(), from) > 0.3f || !Game::Manager().IsPlaying(); }, 4);
    EXPECT_TRUE(walks) << "a click on free ground " << ground->x - hero.Cell().x << ","
                       << ground->z - hero.Cell().z << " cells away" << DescribeHero();
  }

  /// Whether a click on the ground would now give the current hero an order.
  static bool TakesOrders() {
    // Stricter than AwaitsThePlayer. The flow comes first, so that outside a level && stops before
    // the hero and the world are asked.
    const CGameManager& manager = Game::Manager();
    return Game::Flow().IsActive(FlowState::InGame) && manager.IsPlaying() && !manager.IsPaused() &&
           !manager.Dialogue().IsRunning() && manager.OrdersAllowed() && !manager.PlayDisabled() &&
           Game::World().LevelCamera().IsChainIdle() && Game::World().Players().CurrentHeroIsFree() &&
           TestLevel::CurrentHero().IsSettled();
  }

  /// A cell in view, a few cells away on a straight way from the hero, amid free ground, where a click
  /// picks neither a guard nor a mechanism.
  static std::optional<GridCell> FreeGroundNear(GridCell hero, std::mt19937& random) {
    constexpr GridCell kWays[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const CVoxel& grid = Game::World().Grid();
    for (int attempt = 0; attempt < 20; ++attempt) {
      const GridCell way = kWays[random() % std::size(kWays)];
      // From 4 to 14 cells. With the way {1, -1} and 6 cells, a hero at 10,20 gets the candidate
      // 16,14.
      const int cells = 4 + static_cast<int>(random() % 11);
      const GridCell cell{hero.x + way.x * cells, hero.z + way.z * cells};
      GridCell reached = hero;
      // `reached` tells how far the line gets. If something blocks it short of `cell`, the
      // candidate is dropped.
      grid.WalkLine(hero, cell, reached);
      if (reached != cell || !IsAmidFreeGround(cell)) continue;
      const std::optional<Vector2> screen = ProjectWorldToScreen(Game::View(), CellCentre(cell));
      if (!screen || screen->x < 0.05f || screen->x > 0.95f || screen->y < 0.05f || screen->y > 0.95f)
        continue;
      if (CInputManager::PointerOverHud(ReadHudInput(*screen))) continue;
      const std::optional<PointerRay> ray = PointerRay::Through(*screen);
      const CSection& section = Game::World().Section();
      if (ray && !section.PickEnemySpawn(ray->origin, ray->direction) &&
          !section.PickUsableMechanism(ray->origin, ray->direction))
        return cell;
    }
    return std::nullopt;
  }

  // Asks for a block of 5 by 5 walkable cells without heroes around the centre. Plates are tested
  // separately, since being walkable need not rule them out.
  static bool IsAmidFreeGround(GridCell centre) {
    for (int z = -2; z <= 2; ++z) {
      for (int x = -2; x <= 2; ++x) {
        const VoxelCellFlags flags = Game::World().Grid().GetCellFlags(centre.x + x, centre.z + z);
        if (!IsWalkable(flags) || !IsFreeOfHeroes(flags) || (flags & CellFlag::PlateSurface) != 0)
          return false;
      }
    }
    return true;
  }

  // Empty outside a level, where there is no current hero to describe, so any failure message can
  // append it.
  static std::string DescribeHero() {
    if (!Game::Flow().IsActive(FlowState::InGame)) return {};
    const CPlayer& hero = TestLevel::CurrentHero();
    return (testing::Message() << "; hero " << hero.HeroIndex() << " is at " << hero.Cell().x << ","
                               << hero.Cell().z << " in state " << static_cast<int>(hero.State())
                               << ", with an order of kind " << static_cast<int>(hero.Order().Kind())
                               << (Game::World().LevelCamera().IsChainIdle() ? "" : ", while a chain runs"))
        .GetString();
  }

  /// Neither in a wall or a chasm nor beyond them, where the scenery stands.
  static testing::AssertionResult AreHeroesInTheLevel() {
    for (const auto& hero : Game::World().Players().Heroes()) {
      const GridCell cell = WorldToCell(hero->Position());
      const CVoxel& grid = Game::World().Grid();
      GridCell floor = cell;
      grid.BestFreeCellNear(floor, cell, 0);
      // Heroes on a platform or in a crossing may rightly be over cells that cannot be walked on.
      if (!grid.IsWalkable(floor) && hero->State() != PlayerState::OnPlatform && !hero->IsCrossing()) {
        return testing::AssertionFailure() << "hero " << hero->HeroIndex() << " is lost at " << cell.x << ","
                                           << cell.z << " in state " << static_cast<int>(hero->State());
      }
    }
    return testing::AssertionSuccess();
  }

  // True once the game waits for input: no fade is left, a page is on top, and the flow is in the
  // menus, a victory, an ending or a level that has come to rest.
  static bool AwaitsThePlayer() {
    if (Game::Fade().Main().Level() > 0 || !Game::Gui().MainLayer().GetTopPage()) return false;
    const CFlowManager& flow = Game::Flow();
    if (!flow.IsActive(FlowState::InGame))
      return flow.IsActive(FlowState::Menus) || flow.IsActive(FlowState::Victory) ||
             flow.IsActive(FlowState::Ending);
    const CGameManager& manager = Game::Manager();
    // A pause menu or a dialogue waits for a press even while the hero is mid-way, so these pass
    // before he is asked about.
    if (manager.IsPausedFor(PauseReason::Menu) || manager.Dialogue().IsRunning()) return true;
    if (manager.IsInState(InLevelState::FreeLook)) return true;
    const CPlayer& hero = TestLevel::CurrentHero();
    return manager.IsPlaying() && Game::World().LevelCamera().IsChainIdle() && hero.IsSettled() &&
           Game::World().Players().CurrentHeroIsFree();
  }
};

// There are two fixtures because their parameters differ: for the first the number only varies the
// seed, for the second it is also the sample level to compile.
class RandomInputAnywhere : public RandomInput {};
class RandomInputInLevel : public RandomInput {};

TEST_P(RandomInputAnywhere, InTheMenus) {
  TestGame game;
  // Seeds that follow each other land 19 steps apart before wrapping, and the remainder keeps the
  // step below kCampaignStepCount.
  WriteProfile(game, static_cast<int>(Seed() * 19 % kCampaignStepCount));
  Play(game, 3000);
}

TEST_P(RandomInputAnywhere, InACrowdedLevel) {
  TestLevel level(kCrowdedLevel, {.prepare = [this](TestGame& game) { WriteProfile(game, 0); }});
  Play(level, 4000);
}

TEST_P(RandomInputInLevel, OfTheSample) {
  Sample::CompiledLevel level = CompileSampleLevel(GetParam());
  TestGame game({.step = kSolutionStep});
  WriteProfile(game, 0);
  game.StartLevel(level.layout.World(), level.layout.Level());
  // Mouse runs first play a part of the solution. Their seeds are odd, so halving makes neighbours
  // differ by one: with 10 lines, seed 7 keeps the first 3 and seed 9 the first 4. The remainder
  // is below the size, so at least the last line is cut.
  if (!UsesPad()) {
    // Chance alone rarely gets past the first door.
    level.solution.erase(level.solution.begin() + Seed() / 2 % level.solution.size(), level.solution.end());
    PlaySolution(level, [&] { game.Step(); });
  }
  Play(game, 1000, /*pullsThePad=*/true);
}

// Range leaves out its end: seeds 1 to 4 here, and levels 1 to kLevelCount below.
INSTANTIATE_TEST_SUITE_P(Seed, RandomInputAnywhere, testing::Range(1, 5), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Number, RandomInputInLevel, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
