/*
 * Runs small levels drawn as text to check how a guard notices, alerts others, catches the hero
 * and loses his key. TuneSenses fixes the distances and times that most cases rely on; PutHero
 * then places the hero relative to the guard's post, and the game is stepped until the guard's
 * state, gauge or line can be read. East is +x and south is +z throughout. The Checkpoint cases
 * ask instead whether the world may save while the guard is away from his post.
 */
#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone.h"
#include "tests/support/near.h"
#include "tests/support/test_level.h"

namespace {

using Testing::IsNear;
using Testing::TestLevel;
using Tresk::Vector3;
using enum EnemyState;

// The hero starts at 1, behind a guard who looks east, and so outside his cone until a case moves
// the hero. The blue key is number 2 in the checks below.
constexpr char kSentry[] = R"(
    ...........
    .1..G......
    ...........
    ...........
  legend
    G guard face=east key=blue
)";

/// Senses that do not depend on the sample's tuning.
void TuneSenses(Testing::TestGame& game) {
  // Apertures are full angles: 90 reaches 45 degrees to either side. Durations are seconds for the
  // whole gauge, so a drain time of 4 takes off 0.125 in half a second.
  const std::pair<const char*, float> senses[] = {{"Distance_Min", 1},
                                                  {"Distance_Med", 2},
                                                  {"Distance_Max_Default", 5},
                                                  {"Distance_Max_Alert", 6},
                                                  {"Aperture_Default", 90},
                                                  {"Aperture_Alert", 120},
                                                  {"Duration_Inc_Gauge_Near", 1},
                                                  {"Duration_Inc_Gauge_Far", 3},
                                                  {"Duration_Dec_Gauge_Far", 4}};
  for (const auto& [name, value] : senses) {
    // Both guard kinds get each value, under names such as Pirate_Small_Distance_Min. The prefix
    // is a std::string because two character pointers cannot be added.
    for (const std::string kind : {"Pirate_Small_", "Soldier_Small_"}) game.SetTunable(kind + name, value);
  }
}

/// Puts the current hero at that offset from guard G's post.
void PutHero(TestLevel& level, const Vector3& offset) {
  // The spot is the one drawn in the plan, so the offset still counts from the post when the guard
  // has walked away from it.
  level.CurrentHero().PlaceAt(level.Spot("G") + offset, {});
}

// For a guard who looks east, this is inside the default reach of 5, while kBehind is outside his
// cone and beyond the distance of 1 at which he notices a hero on any side.
constexpr Vector3 kAhead{4, 0, 0};
constexpr Vector3 kBehind{-4, 0, 0};

TEST(Perception, SeesWithinItsConeAndNotThroughWallsUnlessVeryNear) {
  TestLevel level(R"(
    .......#.....
    .1....G#.....
    .......#.....
    .............
    .............
    .............
    ......H......
    .............
  legend
    G guard face=east shift=2,0
    H guard face=east)",
                  {.prepare = TuneSenses});
  // No hero is moved here: CanSeeHero judges whatever position it is given.
  const auto sees = [&](const char* name, const Vector3& offset) {
    return level.Get<CEnemySpawn>(name).CanSeeHero(level.Spot(name) + offset);
  };
  EXPECT_TRUE(sees("H", {4.9f, 0, 0}));
  EXPECT_FALSE(sees("H", {5.1f, 0, 0}));
  // At 2 ahead and 1.9 aside the angle is about 43.5 degrees, inside the half aperture of 45; 2.1
  // aside makes it about 46.4.
  EXPECT_TRUE(sees("H", {2, 0, -1.9f}));
  EXPECT_FALSE(sees("H", {2, 0, -2.1f}));
  // Behind him the cone cannot help, so the minimum distance of 1 decides.
  EXPECT_FALSE(sees("H", {-1.1f, 0, 0}));
  EXPECT_TRUE(sees("H", {-0.9f, 0, 0}));
  EXPECT_FALSE(sees("G", {3, 0, 0}));
  EXPECT_TRUE(sees("G", {0.99f, 0, 0}));
}

TEST(Perception, FillsTheGaugeAtTheTunedRateAndDrainsIt) {
  // At 1.5, inside the medium distance of 2, the near time of 1 second applies. With help on, 4
  // lies halfway from 2 to the alert reach of 6 and takes 2 seconds, halfway between the near and
  // far times. With help off it fills as fast as up close.
  const struct {
    float distance;
    bool help;
    float fillTime;
  } cases[] = {{1.5f, true, 1}, {4, true, 2}, {4, false, 1}};
  TestLevel level(kSentry, {.prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  for (const auto& [distance, help, fillTime] : cases) {
    Game::Profile().options.help = help;
    PutHero(level, {distance, 0, 0});
    // Thirty steps are half a second, so the second row reaches 0.5 / 2 = 0.25.
    level.Step(30);
    EXPECT_EQ(guard.State(), Suspicious);
    EXPECT_NEAR(guard.Gauge(), 0.5f / fillTime, 0.002f);
    EXPECT_FALSE(guard.Line().IsHidden());

    PutHero(level, kBehind);
    level.Step(30);
    EXPECT_NEAR(guard.Gauge(), 0.5f / fillTime - 0.125f, 0.002f);
    EXPECT_EQ(guard.State(), AlertWait);
    EXPECT_TRUE(guard.Line().IsHidden());
    // One guard serves every row, so he must be back in Wait with an empty gauge before the next.
    // At most 0.375 is left here, which drains in 1.5 seconds.
    level.RunFor(3);
    EXPECT_EQ(guard.State(), Wait);
  }
}

TEST(Perception, GivesUpEvenWhenTheGameIsPausedAsHisClipEnds) {
  TestLevel level(kSentry, {.prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  PutHero(level, kAhead);
  level.Step(5);
  PutHero(level, kBehind);
  // The run stops on the step in which the clip wraps, so the pause begins before the guard's next
  // update.
  ASSERT_TRUE(
      level.RunUntil([&] { return guard.State() == AlertWait && guard.System().HasAnimationWrapped(); }, 3));
  Game::Manager().Pause(PauseReason::Message);
  // These steps pass during the pause. A guard who had to catch the wrap in one particular frame
  // could miss it and stay in AlertWait.
  level.Step(3);
  Game::Manager().Resume(PauseReason::Message);
  EXPECT_TRUE(level.RunUntil([&] { return guard.State() == Wait; }, 1));
}

TEST(Perception, IgnoresAHiddenHeroAndTheHeroesWhoAreNotPlayed) {
  TestLevel level(R"(
    ..3...........
    .1.B.2.a....G.
    ..............
  legend
    B hideout
    G guard wait=6@east route=a:30@west)",
                  {.prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  level.Click("B");
  // At a he looks west for 30 seconds, towards both the hideout and the hero at 2, so the three
  // seconds below stay within that wait.
  ASSERT_TRUE(level.RunUntil([&] { return Distance(guard.Position(), level.Spot("a")) < 0.01f; }, 30));
  level.RunFor(3);
  ASSERT_TRUE(level.CurrentHero().Flags().hidden);
  // Both places are in view, which gives the empty gauge its meaning: he ignores these heroes for
  // being hidden or not played, not for being out of sight.
  EXPECT_TRUE(guard.CanSeeHero(level.CurrentHero().Position()));
  EXPECT_TRUE(guard.CanSeeHero(level.Position("2")));
  EXPECT_EQ(guard.Gauge(), 0);
  EXPECT_EQ(guard.State(), Wait);
}

TEST(Perception, AlertsTheWholeDangerZoneWhoseGuardsThenLookAround) {
  TestLevel level(R"(
    ....Z.......
    .1...G......
    ............
    ............
    ............
    .....H.....Z
  legend
    Z danger
    G guard face=east
    H guard face=south)",
                  {.prepare = TuneSenses});
  const auto& other = level.Get<CEnemySpawn>("H");
  // He looks south, so this lies 90 degrees off his gaze, outside even the 60 degrees to either
  // side of an alerted guard. He has to turn to see it.
  const Vector3 toHisLeft = level.Spot("H") + Vector3{3, 0, 0};
  EXPECT_FALSE(other.CanSeeHero(toHisLeft));
  PutHero(level, kAhead);
  level.Step(5);
  PutHero(level, kBehind);
  EXPECT_EQ(other.State(), Alerted);
  // 5.5 is beyond the default reach of 5 but within the alert reach of 6.
  EXPECT_TRUE(other.CanSeeHero(level.Spot("H") + Vector3{0, 0, 5.5f}));
  EXPECT_TRUE(level.RunUntil([&] { return other.CanSeeHero(toHisLeft); }, 3));

  ASSERT_TRUE(level.RunUntil([&] { return other.State() == AlertWait; }, 4.1));
  EXPECT_TRUE(level.RunUntil([&] { return other.State() == Wait; }, 3));
}

TEST(Perception, SalutesTheCostumeFromAfarButSeesThroughItUpClose) {
  TestLevel level(kSentry, {.number = 17, .prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  PutHero(level, kAhead);
  level.RunFor(3);
  EXPECT_EQ(guard.State(), Salute);
  EXPECT_EQ(guard.Gauge(), 0);
  PutHero(level, kBehind);
  // The salute outlasts the hero's leaving by two seconds: it still runs at 1.9 and is ending at
  // 2.1.
  level.RunFor(1.9);
  EXPECT_EQ(guard.State(), Salute);
  level.RunFor(0.2);
  EXPECT_EQ(guard.State(), SaluteEnd);
  // Inside the minimum distance the costume no longer helps. Two steps are far less than the
  // second that the gauge takes up close, so the catch does not wait for a gradual fill.
  PutHero(level, {0.9f, 0, 0});
  level.Step(2);
  EXPECT_EQ(guard.State(), CatchHero);
}

TEST(Catch, ReturnsToTheCheckpointWithTheGuardAtHisPostAndHisKeyBack) {
  TestLevel level(kSentry, {.prepare = TuneSenses});
  auto& guard = level.Get<CEnemySpawn>("G");
  // The checkpoint must come before the key is marked as taken, or the restored state could lack
  // the key too.
  ASSERT_TRUE(level.RunUntil([] { return Game::World().HasCheckpoint(); }, 10));
  guard.keyTaken = true;
  // This offset is 2.5 long, so its direction is (0.8, 0, 0.6), the way the guard must face once
  // he has turned to the hero.
  PutHero(level, {2, 0, 1.5f});
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::Caught); }, 2));
  EXPECT_EQ(guard.State(), CatchHero);
  EXPECT_TRUE(IsNear(Forward(guard.Rotation()), {0.8f, 0, 0.6f}));

  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 20));
  EXPECT_TRUE(level.HeroIsAt("1"));
  EXPECT_EQ(guard.State(), Wait);
  EXPECT_EQ(guard.Gauge(), 0);
  EXPECT_EQ(guard.GetCarriedKey(), 2);
  EXPECT_TRUE(guard.Line().IsHidden());
  EXPECT_TRUE(IsNear(Forward(guard.Rotation()), {1, 0, 0}));
}

TEST(Catch, ReturnsToTheCheckpointWithTheAlarmOff) {
  TestLevel level(R"(
    ....Z......
    .1....G....
    ...........
    ..........Z
  legend
    Z danger
    G guard face=east)",
                  {.prepare = TuneSenses});
  const auto& zone = level.Get<CZoneDanger>("Z");
  ASSERT_TRUE(level.RunUntil([] { return Game::World().HasCheckpoint(); }, 10));
  PutHero(level, {2, 0, 1.5f});
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::Caught); }, 2));
  // Without a running alarm at the catch, the zeros checked after the restore would prove nothing.
  ASSERT_GT(zone.alertTimer, 0);

  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 20));
  EXPECT_TRUE(level.HeroIsAt("1"));
  // The alarm leaves traces in the zone, the hero and the section, and the restore has to clear
  // each of them.
  EXPECT_EQ(zone.alertTimer, 0);
  EXPECT_EQ(zone.alertHero, Hero::kNone);
  EXPECT_EQ(level.CurrentHero().RunTimer(), 0);
  EXPECT_FALSE(Game::World().Section().enemyAlert);
}

// He looks north from his post and south from the far end of his route, where he waits for long.
constexpr char kPatrol[] = R"(
    ..........
    ..........
    ....k.....
    ..........
    1...G.....
    ..........
    ..........
    ....g.....
  legend
    k hideout barrel
    G guard wait=1@north route=g:60@south
)";

TEST(Checkpoint, IsNotSavedWhereTheGuardWouldSeeAHeroFromHisPost) {
  TestLevel level(kPatrol, {.prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  // Once he waits at g he looks south for 60 seconds, with his back to the spots tried below.
  ASSERT_TRUE(
      level.RunUntil([&] { return IsNear(guard.Position(), level.Spot("g")) && guard.State() == Wait; }, 10));

  struct Spot {
    const char* where;
    Vector3 offset;
    bool saved;
  };
  const Spot spots[] = {{"ahead of his post", {0, 0, -4}, false},
                        {"beside his post, out of his cone", {-4, 0, 0}, true},
                        {"behind his post", {0, 0, 2}, true},
                        {"behind his post, within his recognition distance", {0, 0, 0.8f}, false},
                        {"ahead of his post, beyond his sight", {0, 0, -5.5f}, true}};
  for (const auto& [where, offset, saved] : spots) {
    PutHero(level, offset);
    level.Step();
    // He sees nobody from where he stands, so a refused save comes from the view he would have at
    // his post.
    EXPECT_FALSE(guard.SeesHero()) << where;
    EXPECT_EQ(Game::World().CanSaveCheckpoint(), saved) << where;
  }

  // The barrel stands straight ahead of the post, so it is hiding, not the place, that permits the
  // save.
  level.Click("k");
  ASSERT_TRUE(level.RunUntil([&] { return level.CurrentHero().State() == PlayerState::Hidden; }, 10));
  EXPECT_TRUE(Game::World().CanSaveCheckpoint()) << "hidden ahead of his post";
}

// Guards perceive the current hero alone, as their own sight takes him: a hero who waits, however plain to
// see, holds no checkpoint back, nor does Averan in costume beyond the distance at which a guard knows her.
TEST(Checkpoint, CountsOnlyTheCurrentHeroAsTheGuardWouldPerceiveThem) {
  TestLevel level(kPatrol, {.number = 17, .prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  ASSERT_TRUE(
      level.RunUntil([&] { return IsNear(guard.Position(), level.Spot("g")) && guard.State() == Wait; }, 10));

  struct Spot {
    const char* where;
    int played;
    /// The one put at the offset from the post; the others stand behind it.
    int placed;
    Vector3 offset;
    bool saved;
  };
  // The first two rows share one place and differ in who is played. The last two keep Averan and
  // change the distance, from 4 to 0.8, which is inside the minimum of 1.
  const Spot spots[] = {
      {"Oru waits ahead of his post while Vek is played", Hero::kVek, Hero::kOru, {0, 0, -4}, true},
      {"Oru is played ahead of his post", Hero::kOru, Hero::kOru, {0, 0, -4}, false},
      {"Averan in costume is played ahead of his post", Hero::kAveran, Hero::kAveran, {0, 0, -4}, true},
      {"Averan in costume is played within his recognition distance",
       Hero::kAveran,
       Hero::kAveran,
       {0, 0, 0.8f},
       false},
  };
  ASSERT_TRUE(level.Hero(Hero::kAveran).Flags().costume);
  for (const auto& [where, played, placed, offset, saved] : spots) {
    Game::World().Players().SelectHero(played);
    // Everyone is placed again in each row, since the row before left a hero at its offset. Two
    // units behind the post holds back no save, as the case above shows.
    for (int hero = 0; hero < Hero::kCount; ++hero)
      level.Hero(hero).PlaceAt(level.Spot("G") + (hero == placed ? offset : Vector3{0, 0, 2}), {});
    level.Step();
    EXPECT_FALSE(guard.SeesHero()) << where;
    EXPECT_EQ(Game::World().CanSaveCheckpoint(), saved) << where;
  }
}

TEST(Catch, RestartsTheLevelWithoutACheckpoint) {
  TestLevel level(kSentry, {.mode = PlayMode::NoCheckpoints, .prepare = TuneSenses});
  PutHero(level, kAhead);
  level.Get<CEnemySpawn>("G").keyTaken = true;
  level.RunFor(3);
  const uint32_t framesPlayed = Game::World().FrameCounter();
  // The frame counter starts afresh with the level, so a value below the one noted marks the
  // restart.
  ASSERT_TRUE(level.RunUntil([&] { return Game::World().FrameCounter() < framesPlayed; }, 20));
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 20));
  EXPECT_TRUE(level.HeroIsAt("1"));
  EXPECT_EQ(level.Get<CEnemySpawn>("G").GetCarriedKey(), 2);
}

TEST(Catch, OnlyShowsInTheTestMode) {
  TestLevel level(kSentry, {.mode = PlayMode::Test, .prepare = TuneSenses});
  const auto& guard = level.Get<CEnemySpawn>("G");
  PutHero(level, kAhead);
  level.RunFor(6);
  EXPECT_EQ(guard.State(), CatchHero);
  EXPECT_TRUE(Game::Manager().IsPlaying());
  PutHero(level, kBehind);
  EXPECT_TRUE(level.RunUntil([&] { return guard.State() == Wait; }, 5));
}

TEST(DetectionLine, SpansTheGapWithDotsThatGrowTogether) {
  TestLevel level(kSentry, {.prepare = [](Testing::TestGame& game) {
                    game.SetTunable("Enemy_Line_Size_Segment", 0.25f);
                    game.SetTunable("Enemy_Line_Margin_Start", 0.3f);
                    game.SetTunable("Enemy_Line_Margin_End", 0.2f);
                    game.SetTunable("Enemy_Line_Dot_Completion_Start", 0.4f);
                  }});
  DetectionLine line(8);
  const auto placement = [&](size_t dot) { return line.Dots()[dot]->node->GetWorldTransform(); };
  // The margins leave 2.05 - 0.3 - 0.2 = 1.55, which is six segments of 0.25 and 0.05 over: seven
  // dots, with dot 2 at 0.3 + 0.5 = 0.8.
  line.Show({}, {2.05f, 0, 0}, 0);
  EXPECT_TRUE(IsNear(placement(2).position, {0.8f, 0, 0}));
  // At completion 0 a dot fills 0.4 of its segment, 0.1. Dot 6 has just the remaining 0.05 and is
  // cut to that.
  EXPECT_NEAR(placement(2).scale.z, 0.1f, 1e-5f);
  EXPECT_NEAR(placement(6).scale.z, 0.05f, 1e-5f);
  EXPECT_TRUE(line.Dots()[6]->IsShown());
  EXPECT_FALSE(line.Dots()[7]->IsShown());
  line.Show({}, {2.05f, 0, 0}, 1);
  EXPECT_NEAR(placement(2).scale.z, 0.25f, 1e-5f);

  // 0.4 is shorter than both margins together, and 8.6 would need more than the eight dots.
  // Showing the line at 2 first proves that the second call hides it.
  for (const float distance : {0.4f, 8.6f}) {
    line.Show({}, {2, 0, 0}, 1);
    line.Show({}, {distance, 0, 0}, 1);
    EXPECT_FALSE(line.Dots()[0]->IsShown());
  }
}

TEST(KeyCarrier, LosesHisKeyToTheBirdButOnlyWhenVekSendsIt) {
  for (const int hero : {Hero::kAveran, Hero::kVek}) {
    TestLevel level(kSentry, {.firstHero = hero});
    const auto& guard = level.Get<CEnemySpawn>("G");
    level.RunFor(2);
    level.Click("G");
    // For Averan this runs the full ten seconds and yields false, which is the expected result, so
    // it is not asserted here.
    const bool fetched = level.RunUntil([] { return Game::Manager().HasKey(2); }, 10);
    EXPECT_EQ(fetched, hero == Hero::kVek);
    EXPECT_EQ(guard.GetCarriedKey(), fetched ? -1 : 2);
  }
}

TEST(KeyCarrier, LosesHisKeyAtAPressOfThePad) {
  TestLevel level(
      kSentry, {.firstHero = Hero::kVek, .prepare = [](Testing::TestGame& game) {
                  game.WriteProfile(
                      {.options = {.inputMode = InputMode::Gamepad, .controlsChosen = true}, .progress = {}});
                  game.PlugInPad();
                }});
  level.RunFor(2);
  // Nothing points at the guard here; the button alone has to find him.
  level.PressPadButton(Tresk::PadKey::X);
  EXPECT_TRUE(level.RunUntil([] { return Game::Manager().HasKey(2); }, 10));
}

}  // namespace
