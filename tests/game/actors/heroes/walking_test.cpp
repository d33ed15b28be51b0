/*
 * Checks how heroes move by click, held pointer and stick: how fast they go, how they get round
 * walls and where they come to rest. The tests draw small maps as text, with digits for the heroes
 * and letters for named spots and mechanisms, then give orders through PartyLevel and let game
 * time run. Many of the expected distances follow from the map, where a tile is 1.2 units wide.
 * The tests that roam at random use fixed seeds, so a failure can be repeated.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math/game_random.h"
#include "engine/platform/input/input_devices.h"
#include "game/actors/characters/facing.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/input_manager.h"
#include "game/world/visuals/particle_pool.h"
#include "tests/game/actors/heroes/party_level.h"

namespace {

using namespace Testing;
using Tresk::Vector2;
using Tresk::Vector3;

constexpr char kField[] = R"(
    ...........
    .b...1n...f
    ...........
    .2.......3.)";

constexpr char kWalledYard[] = R"(
    ...........
    ....#......
    ..1.#..a...
    ....#......
    ....#......
    ...........
    .2.......3.)";

/// Over half a second, once the hero is under way.
float MeasureSpeed(TestLevel& level) {
  level.RunFor(0.2);
  const Vector3 from = level.CurrentHero().Position();
  // Thirty steps are half a second only while a step is 1/60 s, hence the doubling: 0.65 units
  // covered make a speed of 1.3. The distance is taken in a straight line, so a bend in the way
  // would lower the result.
  level.Step(30);
  return Distance(from, level.CurrentHero().Position()) * 2;
}

TEST(Walking, AHeroWalksToWhatIsNearAndRunsToWhatIsFar) {
  PartyLevel level(kField);
  const CParticlePool& particles = Game::World().Particles();
  level.Click("n");
  // The spot is one tile away, 1.2 units. The measurement takes 0.7 s in all, which at 1.3 covers
  // 0.91, so the hero is still on the way when it ends.
  EXPECT_NEAR(MeasureSpeed(level), 1.3f, 0.02f);
  EXPECT_EQ(particles.InUse(EffectCategory::FootstepDust), 0);
  ASSERT_TRUE(level.RunUntilAtRest());
  EXPECT_TRUE(level.HeroIsAt("n", 0.2f));

  level.Click("f");
  // From n to f it is four tiles, 4.8 units. A run covers 2.1 of them during the measurement and
  // so does not reach the end.
  EXPECT_NEAR(MeasureSpeed(level), 3, 0.02f);
  EXPECT_GT(particles.InUse(EffectCategory::FootstepDust), 0);
  EXPECT_EQ(level.CurrentHero().Order().MarkerAlpha(), 1);
  ASSERT_TRUE(level.RunUntilAtRest());
  EXPECT_TRUE(level.HeroIsAt("f", 0.2f));
  EXPECT_TRUE(IsNear(Forward(level.CurrentHero().Orientation()), Vector3::UnitX, 0.05f));
  EXPECT_FALSE(level.CurrentHero().Order().MarkerShown());
}

TEST(Walking, AClickLeadsRoundAWallAtAnyFrameRate) {
  PartyLevel level(kWalledYard);
  for (const double step : {1.0 / 240, 1.0 / 60, 1.0 / 15, 0.25}) {
    // Every round restarts and clicks at the same 1/60 s step, so that only the walk itself
    // differs. At the longest step, 0.25 s, a running hero covers 0.75 units at once, more than
    // half a tile.
    level.SetStep(1.0 / 60);
    level.Restart();
    level.Click("a");
    level.SetStep(step);
    EXPECT_TRUE(level.RunUntil(
        [&] {
          // Checked inside the condition, so that a hero who cuts through the wall on the way is
          // caught even if he ends up in the right place.
          EXPECT_FALSE(Game::World().Grid().GetCellFlags(level.CurrentHero().Cell()) &
                       CellFlag::SightBlocked);
          return level.CurrentHero().IsSettled();
        },
        10));
    EXPECT_TRUE(level.HeroIsAt("a", 0.2f)) << step;
  }
}

TEST(Walking, IsSeenWithItsMarker) {
  PartyLevel level(kWalledYard, InputMode::MouseAndKeyboard, {.drawn = true});
  level.Click("a");
  level.RunFor(0.7);
  const Picture picture = level.Screenshot();
  picture.Keep("heroes_walk");
  const Tresk::Vector2 coat = level.ScreenPoint(level.CurrentHero().Position() + Vector3{0, 0.7f, 0});
  // The screen point is a fraction of the picture, so it is scaled to 1280 by 720 pixels: (0.5,
  // 0.5) becomes pixel (640, 360).
  const Tresk::Color seen = picture.At(static_cast<int>(coat.x * 1280), static_cast<int>(coat.y * 720));
  EXPECT_GT(seen.r, seen.g * 1.3f);
}

TEST(Walking, AHeldPointerIsFollowedAndItsLastPointIsReached) {
  PartyLevel level(kField);
  const CPlayer& hero = level.CurrentHero();
  MovePointer({0.7f, 0.5f});
  SetKey(Tresk::Key::MouseLeft, true);
  level.RunFor(1);
  EXPECT_EQ(hero.Order().Kind(), PlayerOrderKind::Follow);
  EXPECT_GT(hero.Position().x, level.Spot("1").x + 1.5f);

  MovePointer({0.3f, 0.5f});
  level.RunFor(1.5);
  EXPECT_LT(hero.Position().x, level.Spot("1").x);
  SetKey(Tresk::Key::MouseLeft, false);
  level.Step(3);
  // The destination is read after the button is up, when no pointer updates it any more. The hero
  // must still be more than 1 away from it, or reaching it below would prove nothing.
  const Vector3 last = hero.Order().Destination();
  EXPECT_GT(Distance(hero.Position(), last), 1);
  ASSERT_TRUE(level.RunUntilAtRest());
  EXPECT_LT(Distance(hero.Position(), last), 0.25f);
}

TEST(Walking, TheStickWalksRunsAndStops) {
  PartyLevel level(kField, InputMode::Gamepad);
  level.PushStickTowards(level.Spot("f"), 0.6f);
  EXPECT_NEAR(MeasureSpeed(level), 1.3f, 0.05f);
  level.PushStickTowards(level.Spot("f"));
  EXPECT_NEAR(MeasureSpeed(level), 3, 0.05f);
  EXPECT_FALSE(level.CurrentHero().Order().MarkerShown());
  level.SetStick(0, {});
  // The 0.2 s that MeasureSpeed lets pass first are enough for the hero to stop, so the result is
  // exactly zero.
  EXPECT_EQ(MeasureSpeed(level), 0);
  EXPECT_EQ(level.CurrentHero().State(), PlayerState::Idle);
}

TEST(Walking, TheStickCannotPushAHeroThroughAWall) {
  PartyLevel level(kWalledYard, InputMode::Gamepad);
  level.PushStickTowards(level.Spot("a"));
  level.RunFor(4);
  // The wall's tile lies two tiles from the start, so its middle is 2.4 units away. The upper
  // bound stops short of that, and the lower one shows that the hero did get up to the wall. Four
  // seconds of running would otherwise carry him 12 units.
  EXPECT_LT(level.CurrentHero().Position().x, level.Spot("1").x + 2.3f);
  EXPECT_GT(level.CurrentHero().Position().x, level.Spot("1").x + 1.5f);
  EXPECT_TRUE(Game::World().Grid().IsWalkable(level.CurrentHero().Cell()));
}

TEST(Walking, AHeroSneaksInADangerZoneUnlessSpottedOrInCostume) {
  const std::string source = R"(
    ..............
    .1.Z........f.
    ............Z.
    .2.3..........
  legend
    Z danger)";
  constexpr int kCostumeLevel = 17;
  for (const int number : {3, kCostumeLevel}) {
    PartyLevel level(source, InputMode::MouseAndKeyboard, {.number = number});
    CPlayer& hero = level.CurrentHero();
    EXPECT_EQ(hero.Flags().costume, number == kCostumeLevel);
    // The order has to be given outside the zone, because a hero without a costume accepts none
    // once he is in danger.
    level.ClickGround(level.Spot("1") + Vector3{7, 0, 0});
    ASSERT_TRUE(level.RunUntil([&] { return hero.Flags().inDanger; }, 5));
    EXPECT_NEAR(MeasureSpeed(level), hero.Flags().costume ? 3 : 0.85f, 0.02f);
    EXPECT_EQ(level.Players().CurrentHeroAcceptsOrders(), hero.Flags().costume);
    // Each hero is now made to move the other way, so the two expected speeds change places: 0.85
    // in costume, 3 without.
    if (hero.Flags().costume) {
      hero.SneakFor(1);
    } else {
      hero.RunFor(1);
    }
    EXPECT_NEAR(MeasureSpeed(level), hero.Flags().costume ? 0.85f : 3, 0.02f);
  }
}

TEST(Walking, AHeroWhoIsLeftInsideAnotherStepsAside) {
  PartyLevel level(R"(
    .........
    .1..2..a.
    .3.......)");
  const CPlayer& averan = level.Hero(Hero::kAveran);
  level.Click("a");
  // The target lies in the same row beyond the second hero, so the way leads right through him.
  // Clearing the order at this moment leaves the two standing in one another.
  ASSERT_TRUE(level.RunUntil([&] { return Distance(averan.Position(), level.Spot("2")) < 0.1f; }, 5));
  Game::World().Players().GetOrder(Hero::kAveran)->Clear();
  ASSERT_TRUE(level.RunUntilAtRest());
  EXPECT_NEAR(Distance(averan.Position(), level.Spot("2")), 0.6f, 0.15f);
}

// The stick is let go in the frame in which the statue comes within the pad's reach. The stop moves nobody;
// only a hero left where heroes may not stand, here in an opening, walks to the nearest cell where they may,
// and that can lie behind it.
TEST(Walking, AStickLetGoOfNearAStatueStopsWithinReachUnlessTheHeroIsLeftInAnOpening) {
  struct Case {
    const char* way;
    bool inOpening;
  };
  // The plus sign stands in column 5, the column of both the hero and the statue, so the straight
  // push has to lead through the opening. The first row has no wall there.
  for (const Case& c : {Case{"#.........#", false}, Case{"#####+#####", true}}) {
    PartyLevel level(std::string(R"(
      ###########
      #.........#
      #....1....#
      )") + c.way + R"(
      #.........#
      #.........#
      #2.......3#
      ###########
    legend
      s statue fox at=5,5 shift=0,-2)",
                     InputMode::Gamepad);
    const CPlayer& hero = level.CurrentHero();
    const CMechanism* statue = &level.Get<CMechanism>("s");
    const CPadTargetIndicator& indicator = Game::World().PadIndicator();
    ASSERT_TRUE(level.RunUntil(
        [&] {
          // The stick is aimed anew at each check. Half deflection is below the 0.625 from which a
          // hero runs, so he walks into reach.
          level.PushStickTowards(statue->GetPosition(), 0.5f);
          return indicator.mechanismTarget == statue;
        },
        10))
        << c.way;
    // Both values are taken before the stick is let go, since the hero may move afterwards. They
    // are what his place of rest is compared with.
    const float reached = Distance(hero.Position(), statue->GetPosition());
    const VoxelCellFlags left = Game::World().Grid().GetCellFlags(hero.Cell());
    level.SetStick(0, {});
    ASSERT_TRUE(level.RunUntilAtRest()) << c.way;

    // Confirms the setup: the hero was really caught in the opening in the second case, and not in
    // the first.
    EXPECT_EQ((left & CellFlag::NoHeroAction) != 0, c.inOpening) << c.way;
    EXPECT_TRUE(IsFreeOfHeroes(Game::World().Grid().GetCellFlags(hero.Cell()))) << c.way;
    const float rest = Distance(hero.Position(), statue->GetPosition());
    if (c.inOpening) {
      EXPECT_GT(rest, reached) << "the nearest free cell lies behind the hero";
      EXPECT_NE(indicator.mechanismTarget, statue) << "the step back leaves the pad's reach";
    } else {
      EXPECT_LE(rest, reached) << "the stop stepped back";
      EXPECT_EQ(indicator.mechanismTarget, statue);
    }
  }
}

TEST(Walking, AnIdleHeroTakesBothKindsOfBreak) {
  PartyLevel level(kField);
  std::set<PlayerState> seen;
  // The comma operator records the current state at each check and then tests the count, so the
  // wait ends as soon as five different states have been seen.
  EXPECT_TRUE(level.RunUntil([&] { return seen.insert(level.CurrentHero().State()), seen.size() == 5; }, 40));
  // The set is sorted, so its last element is the state with the highest value. The zero tolerance
  // below means that no break moves the hero at all.
  EXPECT_EQ(*seen.rbegin(), PlayerState::IdleVariant);
  EXPECT_TRUE(level.HeroIsAt("1", 0));
}

constexpr char kMaze[] = R"(
    #############
    #.....#.....#
    #.1.r.#..~..#
    #.....+..~..#
    #.2.L.#.....#
    #.....#.H.r.#
    ##+####.....#
    #.....%...3.#
    #..r..#.....#
    #############
  legend
    r prop rocher
    L lever
    H hideout)";

/// Clicks all over the screen, often before the last order is done. Returns where each rest was taken.
std::vector<Vector3> Roam(PartyLevel& level, int clicks) {
  Tresk::GameRandom random{.seed = 7};
  const auto between = [&](float low, float high) { return RandomBetween(random, low, high); };
  std::vector<Vector3> rests;
  for (int click = 0; click < clicks; ++click) {
    // Clicks 0 to 24 go to hero 0, clicks 25 to 49 to hero 1 and so on, starting over after the
    // last hero.
    if (click % 25 == 0) level.Select(click / 25 % Hero::kCount);
    // Braces evaluate their values from left to right, so x is drawn before y with any compiler.
    // Two runs can only match if the numbers are always drawn in the same order.
    level.Click(Tresk::Vector2{between(0.2f, 0.8f), between(0.2f, 0.8f)});
    level.RunFor(between(0, 1));
    // Two clicks out of three are followed at once by the next one, which breaks into an order
    // still being carried out. With 150 clicks, 50 rests are recorded.
    if (click % 3 != 0) continue;
    EXPECT_TRUE(level.RunUntilAtRest()) << "stuck after click " << click;
    // A click may have set off a hint. It has to be dismissed, or the game would not be in play
    // for the next click.
    if (!Game::Manager().IsPlaying()) level.NextHint();
    const CPlayer& hero = level.CurrentHero();
    // A hero in a hideout may be on a cell that is not walkable, so he is accepted wherever he is.
    EXPECT_TRUE(hero.IsInHideout() || Game::World().Grid().IsWalkable(hero.Cell()))
        << "after click " << click;
    rests.push_back(hero.Position());
  }
  return rests;
}

TEST(Walking, RandomClicksNeverStrandAHeroAndGiveTheSameRunTwice) {
  std::vector<Vector3> runs[2];
  for (auto& rests : runs) {
    // The level is built inside the loop and gone before the second run, so both start afresh. The
    // rests are then compared exactly, without a tolerance.
    PartyLevel level(kMaze);
    rests = Roam(level, 150);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST(Walking, AWanderingStickNeverLeadsOutOfTheWalls) {
  PartyLevel level(kMaze, InputMode::Gamepad);
  Tresk::GameRandom random{.seed = 11};
  for (int push = 0; push < 240; ++push) {
    if (push % 40 == 0) level.Select(push / 40 % Hero::kCount);
    const float angle = RandomBetween(random, 0, Tresk::TwoPi);
    level.SetStick(0, {Tresk::SinF(angle), Tresk::CosF(angle)});
    level.RunFor(RandomBetween(random, 0.1f, 1.5f));
    if (push % 4 != 0) continue;
    // The stick is let go only on every fourth push. The others pass straight into the next
    // direction, so the hero also turns while moving along walls.
    level.SetStick(0, {});
    ASSERT_TRUE(level.RunUntilAtRest()) << "stuck after push " << push;
    // Turns the position into a column and row of the map, in which hero 1 starts at column 2, row
    // 2. A hero 2.4 units to the right of that gets 2.4 / 1.2 + 2 = 4. The outer walls are columns
    // 0 and 12 and rows 0 and 9.
    const Vector3 tile = (level.CurrentHero().Position() - level.Spot("1")) / 1.2f + Vector3{2, 0, 2};
    ASSERT_TRUE(tile.x > 0 && tile.x < 12 && tile.z > 0 && tile.z < 9) << "after push " << push;
    EXPECT_TRUE(Game::World().Grid().IsWalkable(level.CurrentHero().Cell())) << "after push " << push;
  }
}

constexpr char kOpenGround[] = R"(
    .............
    .............
    .............
    ......1......
    .............
    .............
    .2.........3.)";

TEST(Walking, AHeroLeftOnABlockedCellStepsIntoTheFreeCellBeside) {
  PartyLevel level(kOpenGround);
  struct Block {
    const char* kind;
    VoxelCellFlags bits;
    GridLayer layer;
  };
  const Block blocks[] = {{"a moving thing", CellFlag::WalkBlocked, GridLayer::Dynamic},
                          {"a thing that stays", CellFlag::WalkBlocked, GridLayer::Static},
                          {"a wall", CellFlag::Wall, GridLayer::Static}};
  struct Side {
    GridCell open;
    /// Where the hero may end, from the blocked cell.
    std::vector<GridCell> landings;
  };
  // The first ring of the search lacks its corner at +x +z, so from there the hero goes on to one of the
  // cells two away.
  const Side sides[] = {{{-1, 0}, {{-1, 0}}},   {{1, 0}, {{1, 0}}},
                        {{0, -1}, {{0, -1}}},   {{0, 1}, {{0, 1}}},
                        {{-1, -1}, {{-1, -1}}}, {{1, -1}, {{1, -1}}},
                        {{-1, 1}, {{-1, 1}}},   {{1, 1}, {{0, -2}, {0, 2}, {-2, 0}, {2, 0}}}};
  for (const Block& block : blocks) {
    for (const Side& side : sides) {
      const std::string where = std::string(block.kind) + ", open at " + testing::PrintToString(side.open.x) +
                                ", " + testing::PrintToString(side.open.z);
      level.Restart();
      const CPlayer& hero = level.CurrentHero();
      ASSERT_TRUE(level.RunUntilAtRest()) << where;
      // The starting cell is kept, because the hero's own cell changes with the nudge and the
      // landings are counted from here.
      const GridCell home = hero.Cell();
      CVoxel& grid = Game::World().Grid();
      for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) {
          // The hero's own cell is blocked too, since no side has its opening at 0, 0. Eight of
          // the nine cells are closed, and those two away stay free.
          if (GridCell{x, z} != side.open) grid.SetCellFlag(home + GridCell{x, z}, block.bits, block.layer);
        }
      }
      level.Step();
      const Vector3 nudged = hero.Position();
      EXPECT_TRUE(std::ranges::count(side.landings, hero.Cell() - home) == 1)
          << where << ": now in " << hero.Cell().x - home.x << ", " << hero.Cell().z - home.z;
      EXPECT_TRUE(grid.IsWalkable(hero.Cell())) << where;
      level.Step(10);
      // The hero must find his place within the single step above and then stay there to the last
      // digit, so he is moved once and does not drift.
      EXPECT_EQ(hero.Position(), nudged) << where;
    }
  }
}

/// Holds the move stick of the first pad so that its record reads at least `length` along `direction`, and
/// less than 0.0001 more.
void HoldStickAtLeast(const Vector2& direction, float length) {
  const Tresk::InputState& record = Tresk::InputDevices::Instance().Pad(0);
  const double deadZone = record.stickDeadZone[0];
  const double range = record.stickMax[0] - deadZone;
  const auto raw = [&](float axis) {
    // The raw value starts at the dead zone, so an axis of 0 still reads as 0. With a dead zone of
    // 8000 and a maximum of 32000, a length of 0.25 along one axis gives 8000 + 6000 = 14000.
    // Rounding up matters: a value cut short could fall just below the length under test.
    return static_cast<int>(std::copysign(deadZone + std::ceil(std::abs(axis) * length * range), axis));
  };
  ScriptedDevices().SetPadStick(0, 0, {raw(direction.x), raw(direction.y)});
}

TEST(Walking, EveryPushOfTheStickFromTheWalkingLengthOnMovesTheHero) {
  PartyLevel level(kOpenGround, InputMode::Gamepad);
  struct Case {
    float length;
    bool walk, run;
  };
  // The lengths stand on both sides of the two limits: 0.17 does nothing and 0.175 walks, 0.624
  // still walks and 0.625 runs. Walk and Run are never expected together.
  const Case cases[] = {{0.17f, false, false}, {0.175f, true, false}, {0.25f, true, false},
                        {0.3f, true, false},   {0.624f, true, false}, {0.625f, false, true}};
  // In pairs that bring the hero back.
  const Vector2 directions[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0.6f, 0.8f}, {-0.6f, -0.8f}};
  for (const Case& c : cases) {
    for (const Vector2& direction : directions) {
      const std::string push = testing::PrintToString(c.length) + " towards " +
                               testing::PrintToString(direction.x) + ", " +
                               testing::PrintToString(direction.y);
      const Vector3 start = level.CurrentHero().Position();
      HoldStickAtLeast(direction, c.length);
      level.RunFor(0.5);
      const CInputManager& input = Game::Input();
      EXPECT_EQ(input.Walk, c.walk) << push;
      EXPECT_EQ(input.Run, c.run) << push;
      // The direction is expected at full length however weak the push: 0.25 towards (0, 1) still
      // gives (0, 1). Below the walking length it is zero.
      const Vector2 expectedDir = c.walk || c.run ? direction : Vector2{};
      EXPECT_NEAR(input.MoveDir.x, expectedDir.x, 1e-3f) << push;
      EXPECT_NEAR(input.MoveDir.y, expectedDir.y, 1e-3f) << push;
      EXPECT_EQ(Distance(start, level.CurrentHero().Position()) > 0.2f, c.walk || c.run) << push;
      level.SetStick(0, {});
      ASSERT_TRUE(level.RunUntilAtRest()) << push;
    }
  }
}

}  // namespace
