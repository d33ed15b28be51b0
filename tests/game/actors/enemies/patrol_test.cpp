#include <algorithm>
#include <functional>

#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone.h"
#include "tests/support/near.h"
#include "tests/support/test_level.h"

namespace {

using Testing::IsNear;
using Testing::TestLevel;
using Tresk::Vector3;
using enum EnemyState;

/// The hero stands far from every route. Guard G's line of the legend is the test's to finish.
std::string Yard(const std::string& legend) {
  return R"(
    .G..a........1.
    ...............
    .c..b..........
    ...............
    .d.....e.......
  legend
    G guard )" +
         legend;
}

bool RunUntilState(TestLevel& level, const CEnemySpawn& guard, EnemyState state) {
  return level.RunUntil([&] { return guard.State() == state; }, 30);
}

/// The next `count` states that the guard enters.
std::vector<EnemyState> NextStates(TestLevel& level, const CEnemySpawn& guard, size_t count) {
  std::vector<EnemyState> states;
  for (EnemyState last = guard.State(); states.size() < count; last = guard.State()) {
    if (!level.RunUntil([&] { return guard.State() != last; }, 30)) break;
    states.push_back(guard.State());
  }
  return states;
}

bool Occupies(GridCell cell) { return Game::World().Grid().TestRectBits(cell, cell); }

TEST(Patrol, TurnsBackAtTheEndOfItsRouteAndOccupiesItsCellOnlyWhileItStands) {
  for (const char* side : {"left", "right"}) {
    TestLevel level(Yard(std::string("route=a turn=") + side));
    const auto& guard = level.Get<CEnemySpawn>("G");
    EXPECT_EQ(guard.State(), Walk);
    EXPECT_FALSE(Occupies(WorldToCell(guard.Position())));

    EXPECT_EQ(NextStates(level, guard, 2), (std::vector{RouteEnd, UTurn}));
    EXPECT_TRUE(IsNear(guard.Position(), level.Spot("a")));
    EXPECT_TRUE(Occupies(level.Cell("a")));
    // He came east, so that north is on his left.
    ASSERT_TRUE(level.RunUntil([&] { return Forward(guard.Rotation()).x < 0; }, 5));
    EXPECT_EQ(guard.State(), UTurn);
    EXPECT_NEAR(Forward(guard.Rotation()).z, side[0] == 'l' ? -1 : 1, 0.05f);

    ASSERT_TRUE(RunUntilState(level, guard, RouteEnd));
    EXPECT_TRUE(IsNear(guard.Position(), level.Spot("G")));
    EXPECT_FALSE(Occupies(level.Cell("a")));
  }
}

TEST(Patrol, MakesEachStopFacingItsLookAtWhateverTheFrameTime) {
  for (const double step : {1.0 / 60, 0.25}) {
    TestLevel level(Yard("route=a:3@north:1@b"));
    level.SetStep(step);
    const auto& guard = level.Get<CEnemySpawn>("G");
    EXPECT_EQ(NextStates(level, guard, 3), (std::vector{WalkEnd, Turn, Wait}));
    EXPECT_TRUE(IsNear(Forward(guard.Rotation()), {0, 0, -1}));
    EXPECT_EQ(guard.System().currentAnimation, static_cast<int>(EnemyClip::LongWait));
    level.RunFor(2.5);
    EXPECT_EQ(guard.State(), Wait);
    level.RunFor(0.75);
    EXPECT_EQ(guard.State(), Turn);
    EXPECT_EQ(guard.System().currentAnimation, static_cast<int>(EnemyClip::TurnRight135));

    ASSERT_TRUE(RunUntilState(level, guard, Wait));
    EXPECT_TRUE(IsNear(Forward(guard.Rotation()), {0, 0, 1}));
    EXPECT_EQ(NextStates(level, guard, 2), (std::vector{Turn, Walk}));
    EXPECT_TRUE(IsNear(Forward(guard.Rotation()), {-1, 0, 0}, 0.01f));
  }
}

TEST(Patrol, TurnsSmoothlyThroughAnyAngle) {
  TestLevel level(Yard("wait=0.5@20:0.5@-20:0.5@60:0.5@-90:0.5@90"));
  const auto& guard = level.Get<CEnemySpawn>("G");
  float largestStep = 0, total = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const Vector3 before = Forward(guard.Rotation());
    level.Step();
    const float step = AngleBetweenDirections(before, Forward(guard.Rotation())) * Tresk::RadToDeg;
    largestStep = std::max(largestStep, step);
    total += step;
  }
  EXPECT_LT(largestStep, 7);
  EXPECT_GT(total, 520);
}

TEST(Patrol, CutsTheCornersOfALoopAndNeverStops) {
  TestLevel level(Yard("loop route=a,b,c"));
  const auto& guard = level.Get<CEnemySpawn>("G");
  float nearest = INFINITY;
  for (int frame = 0; frame < 1200; ++frame) {
    const Vector3 before = guard.Position();
    level.Step();
    ASSERT_EQ(guard.State(), Walk);
    ASSERT_LT(Distance(before, guard.Position()), 0.03f);
    nearest = std::min(nearest, Distance(guard.Position(), level.Spot("c")));
  }
  // The middle of the curve lies an eighth of a unit inside each leg.
  EXPECT_NEAR(nearest, 0.125f * std::sqrt(2.0f), 0.002f);
}

TEST(Patrol, WaitsAtItsPostUntilItsPartnerIsBackAtHis) {
  TestLevel level(Yard("route=a partner=H\n H guard at=d route=e"));
  const auto& quick = level.Get<CEnemySpawn>("G");
  const auto& slow = level.Get<CEnemySpawn>("H");
  ASSERT_TRUE(RunUntilState(level, quick, Wait));
  EXPECT_EQ(slow.State(), Walk);

  ASSERT_TRUE(level.RunUntil([&] { return quick.State() != Wait; }, 30));
  EXPECT_TRUE(IsNear(quick.Position(), level.Spot("G")));
  EXPECT_TRUE(IsNear(slow.Position(), level.Spot("d")));
  EXPECT_EQ(slow.State(), Wait);

  ASSERT_TRUE(RunUntilState(level, slow, Walk));
  EXPECT_EQ(quick.State(), Wait);
  EXPECT_TRUE(IsNear(quick.Position(), level.Spot("G")));
}

/// G and H, each waiting at his post first, take turns with routes of unequal length, in a danger area that
/// leaves the hero out.
std::string PartnersYard() {
  return R"(
    ZG..a........1.
    ...............
    .c..b..........
    ...............
    .d.....eZ......
  legend
    Z danger
    G guard wait=1@south route=a:1@north partner=H
    H guard at=d wait=1@south route=e:1@north)";
}

bool IsAtPost(TestLevel& level, const CEnemySpawn& guard, std::string_view post) {
  return guard.State() == Wait && IsNear(guard.Position(), level.Spot(post));
}

// A frame in which no time passes follows every pause that ends as the world is updated, as after a message;
// the frame after H comes back is the first in which G may leave.
TEST(Patrol, LeavesItsPostWhenItsPartnerIsBackWhateverTheNextFrameBrings) {
  struct Case {
    const char* what;
    std::function<void(TestLevel&)> happen;
    /// Seconds in which G leaves.
    double leavesWithin = 5;
    /// An alarm takes both from their posts, and they come back to them together.
    bool partnerWaits = true;
  };
  const Case cases[] = {
      {"a frame without time",
       [](TestLevel& level) {
         level.SetStep(0);
         level.Step();
         level.SetStep(1.0 / 60);
       }},
      {"a message that closes at once",
       [](TestLevel& level) {
         Game::Manager().TriggerEventMessage(99);
         ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 1));
       }},
      {"the pause menu",
       [](TestLevel& level) {
         level.PressPadButton(Tresk::PadKey::Start);
         ASSERT_TRUE(Game::Manager().IsPausedFor(PauseReason::Menu));
         level.RunFor(1);
         level.PressPadButton(Tresk::PadKey::Start);
       }},
      {"an alarm",
       [](TestLevel& level) {
         level.Get<CZoneDanger>("Z").alertTimer = 1;
         level.Step();
         ASSERT_EQ(level.Get<CEnemySpawn>("G").State(), Alerted);
       },
       15, false},
  };
  for (const auto& [what, happen, leavesWithin, partnerWaits] : cases) {
    SCOPED_TRACE(what);
    TestLevel level(PartnersYard());
    const auto& quick = level.Get<CEnemySpawn>("G");
    const auto& slow = level.Get<CEnemySpawn>("H");
    ASSERT_TRUE(level.RunUntil([&] { return quick.State() == Walk; }, 5));
    ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, quick, "G"); }, 30));
    ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, slow, "d"); }, 30));
    ASSERT_TRUE(IsAtPost(level, quick, "G")) << "G waits for H";
    happen(level);
    EXPECT_TRUE(level.RunUntil([&] { return quick.State() == Walk; }, leavesWithin)) << "G stays at his post";
    EXPECT_TRUE(!partnerWaits || IsAtPost(level, slow, "d")) << "H waits for G";
  }
}

// Both stand at their posts after the return, as at the level's start, and the first frame after the defeat
// scene has no time.
TEST(Patrol, PartnersTakeTurnsAgainAfterAReturnToTheCheckpoint) {
  TestLevel level(PartnersYard());
  const auto& quick = level.Get<CEnemySpawn>("G");
  const auto& slow = level.Get<CEnemySpawn>("H");
  ASSERT_TRUE(level.RunUntil([] { return Game::World().HasCheckpoint(); }, 10));
  ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, quick, "G"); }, 30));
  Game::Manager().CatchHero({});
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::CaughtScene); }, 10));
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 30));
  EXPECT_TRUE(IsAtPost(level, quick, "G"));
  EXPECT_TRUE(IsAtPost(level, slow, "d"));

  EXPECT_TRUE(level.RunUntil([&] { return quick.State() == Walk && slow.State() == Walk; }, 5))
      << "both leave their posts, as at the level's start";
  ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, quick, "G"); }, 30));
  EXPECT_TRUE(level.RunUntil([&] { return IsAtPost(level, slow, "d"); }, 30));
  EXPECT_TRUE(level.RunUntil([&] { return quick.State() == Walk; }, 5)) << "G goes when H is back";
  EXPECT_EQ(slow.State(), Wait);
}

/// As PartnersYard, with G's stops and route as given, and an alarm of G's own: area Y holds only his route.
std::string PartnersYardWithAnAlarmForG(const std::string& patrolOfG) {
  return R"(
    YG..aY.......1.
    ...............
    .c..b..........
    ...............
    Zd.....eZ......
  legend
    Y danger
    Z danger
    G guard )" +
         patrolOfG + R"( partner=H
    H guard at=d wait=1@south route=e:1@north)";
}

/// Runs until H has come back to his post once he left it, with G back at his own first, waiting for him.
void RunUntilHIsBackToGWaiting(TestLevel& level) {
  const auto& quick = level.Get<CEnemySpawn>("G");
  const auto& slow = level.Get<CEnemySpawn>("H");
  ASSERT_TRUE(level.RunUntil([&] { return slow.State() == Walk; }, 30));
  ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, slow, "d"); }, 30));
  ASSERT_TRUE(IsAtPost(level, quick, "G")) << "G waits for H";
}

/// Sounds G's alarm in the frame in which G would see that H is back.
void AlertG(TestLevel& level, float seconds = 1) {
  level.Get<CZoneDanger>("Y").alertTimer = seconds;
  level.Step();
  ASSERT_EQ(level.Get<CEnemySpawn>("G").State(), Alerted);
}

// Whatever keeps G from looking in the frame after H's arrival, he sees it when he next looks, and goes; H,
// who has just come back, waits for him. With stops at his post G goes back to them first, without another
// word to H.
TEST(Patrol, LeavesItsPostForAnArrivalOfItsPartnerThatItCouldNotSeeAtOnce) {
  for (const char* patrolOfG : {"wait=1@south route=a:1@north", "route=a:1@north"}) {
    SCOPED_TRACE(patrolOfG);
    TestLevel level(PartnersYardWithAnAlarmForG(patrolOfG));
    const auto& quick = level.Get<CEnemySpawn>("G");
    const auto& slow = level.Get<CEnemySpawn>("H");
    RunUntilHIsBackToGWaiting(level);
    AlertG(level);
    ASSERT_TRUE(IsAtPost(level, slow, "d"));

    bool partnerLeft = false;
    EXPECT_TRUE(level.RunUntil(
        [&] {
          partnerLeft = partnerLeft || !IsAtPost(level, slow, "d");
          return quick.State() == Walk;
        },
        30))
        << "G stays at his post";
    EXPECT_FALSE(partnerLeft) << "H leaves before G";
    ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, quick, "G"); }, 30));
    EXPECT_TRUE(level.RunUntil([&] { return slow.State() == Walk; }, 5)) << "H goes when G is back";
  }
}

// G's post has no stops, so that he walks off at once; H waits 1 s at his. Neither waits for the other's
// round, nor for an arrival that the return cut short.
TEST(Patrol, PartnersSetOutTogetherAtTheStartAndAfterEachReturn) {
  struct Case {
    const char* what;
    const char* patrolOfG;
    bool caught;
    /// The catch comes while G's alarm keeps him from seeing that H is back.
    bool caughtWhileAlerted = false;
  };
  const Case cases[] = {
      {"at the start", "route=a:1@north", false},
      {"after a return", "route=a:1@north", true},
      {"after a return that cut short an arrival", "wait=1@south route=a:1@north", true, true},
  };
  for (const auto& [what, patrolOfG, caught, caughtWhileAlerted] : cases) {
    SCOPED_TRACE(what);
    TestLevel level(PartnersYardWithAnAlarmForG(patrolOfG));
    const auto& quick = level.Get<CEnemySpawn>("G");
    const auto& slow = level.Get<CEnemySpawn>("H");
    if (caught) {
      ASSERT_TRUE(level.RunUntil([] { return Game::World().HasCheckpoint(); }, 10));
      if (caughtWhileAlerted) {
        RunUntilHIsBackToGWaiting(level);
        AlertG(level, 30);
      }
      Game::Manager().CatchHero({});
      ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::CaughtScene); }, 10));
      ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 30));
      ASSERT_TRUE(IsNear(quick.Position(), level.Spot("G")));
      ASSERT_TRUE(IsAtPost(level, slow, "d"));
    }
    bool walked[2] = {};
    EXPECT_TRUE(level.RunUntil(
        [&] {
          walked[0] = walked[0] || quick.State() == Walk;
          walked[1] = walked[1] || slow.State() == Walk;
          return walked[0] && walked[1];
        },
        5))
        << "G walks: " << walked[0] << ", H walks: " << walked[1];
  }
}

// G has no route: his round is his stops, and he waits for H at the first of them each time he comes back to
// it.
TEST(Patrol, ASentryAndHisPartnerTakeTurnsRoundAfterRound) {
  TestLevel level(PartnersYardWithAnAlarmForG("wait=1@south:1@north"));
  const auto& sentry = level.Get<CEnemySpawn>("G");
  const auto& slow = level.Get<CEnemySpawn>("H");
  const auto waitsAtFirstStop = [&] {
    return IsAtPost(level, sentry, "G") && IsNear(Forward(sentry.Rotation()), {0, 0, 1});
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    RunUntilHIsBackToGWaiting(level);
    ASSERT_TRUE(waitsAtFirstStop());
    EXPECT_TRUE(level.RunUntil([&] { return sentry.State() == Turn; }, 5)) << "G goes on when H is back";
    ASSERT_TRUE(level.RunUntil(waitsAtFirstStop, 10));
    EXPECT_TRUE(IsAtPost(level, slow, "d")) << "H waits for G";
  }
}

// On the first leg from a post without stops he is still at the start of his route, so that an alarm there
// leaves him waiting for his partner where he stands. H's arrival from before he set out does not count.
TEST(Patrol, AGuardAlertedOnHisWayOutWaitsThereForHisPartner) {
  TestLevel level(PartnersYardWithAnAlarmForG("route=a:1@north"));
  const auto& quick = level.Get<CEnemySpawn>("G");
  const auto& slow = level.Get<CEnemySpawn>("H");
  level.RunFor(0.5);
  ASSERT_EQ(quick.State(), Walk);
  AlertG(level);
  ASSERT_TRUE(level.RunUntil([&] { return quick.State() == Wait; }, 10));
  const Vector3 waitsAt = quick.Position();
  EXPECT_GT(Distance(waitsAt, level.Spot("G")), 0.2f);
  EXPECT_GT(Distance(waitsAt, level.Spot("a")), 0.2f);

  ASSERT_TRUE(level.RunUntil([&] { return slow.State() == Walk; }, 5));
  ASSERT_TRUE(level.RunUntil([&] { return IsAtPost(level, slow, "d"); }, 30));
  EXPECT_EQ(quick.State(), Wait);
  EXPECT_TRUE(IsNear(quick.Position(), waitsAt));
  EXPECT_TRUE(level.RunUntil([&] { return quick.State() == Walk; }, 5)) << "G goes on when H is back";
}

TEST(RouteTrail, ShowsTheWayAheadWhileHelpIsOn) {
  TestLevel level(Yard("wait=30 route=a"));
  const auto markers = level.Get<CEnemySpawn>("G").Trail().Markers();
  // Seven footprints, half a unit apart, centred on 3.6 units.
  ASSERT_EQ(markers.size(), 7u);
  EXPECT_TRUE(IsNear(markers[0].placement.position, level.Spot("G") + Vector3{0.3f, 0.02f, 0}));
  EXPECT_NEAR(markers[6].routeDistance, 3.3f, 1e-4f);
  EXPECT_NE(markers[0].footprint->creator, markers[1].footprint->creator);

  const auto shown = [&] {
    return std::ranges::count_if(markers, [](auto& m) { return m.footprint->IsShown(); });
  };
  EXPECT_EQ(shown(), 7);
  Game::Profile().options.help = false;
  level.RunFor(1);
  EXPECT_EQ(shown(), 0);
}

TEST(RouteTrail, FadesBehindTheGuardAndTurnsAboutWithHim) {
  TestLevel level(Yard("route=a"));
  const auto& guard = level.Get<CEnemySpawn>("G");
  CCommonGameObject& first = *guard.Trail().Markers()[0].footprint;
  ASSERT_TRUE(RunUntilState(level, guard, RouteEnd));
  EXPECT_FALSE(first.IsShown());
  EXPECT_TRUE(IsNear(Forward(first.node->GetWorldTransform().rotation), {1, 0, 0}));
  level.RunFor(1.5);
  EXPECT_TRUE(first.IsShown());
  EXPECT_TRUE(IsNear(Forward(first.node->GetWorldTransform().rotation), {-1, 0, 0}));
}

}  // namespace
