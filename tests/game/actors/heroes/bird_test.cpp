/*
 * Follows the bird through its states: perched while another hero is played, hovering or following
 * while Vek is, away on an errand for a guard's key, and at the level's end. The helpers look the
 * bird up afresh on each call and measure its distance from the perch on Vek's skeleton. Errands
 * cases repeat for each input device through SendBird, which needs a guard named G in the plan.
 */
#include "engine/animation/skeleton.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/quolo_bird.h"
#include "game/framework/app/startup_names.h"
#include "tests/game/actors/heroes/party_level.h"

namespace {

using namespace Testing;
using Tresk::Vector3;

constexpr char kGuardedYard[] = R"(
    ...........
    .1.3...G...
    ...........
    .2H.a......
  legend
    H hideout
    G guard face=east key=blue)";

constexpr int kBlueKey = 2;

CQuoloBird& Bird() { return *PartyLevel::Players().Bird(); }

bool RunUntilBirdIs(TestLevel& level, QuoloState state) {
  return level.RunUntil([=] { return Bird().State() == state; }, 15);
}

float DistanceFromPerch() {
  // The perch is a bone of Vek's visual, so the distance follows his animation and stays
  // meaningful while he walks.
  const CElementVisual& vek = TestLevel::Hero(Hero::kVek).System().visual;
  return Distance(Bird().WorldPosition(),
                  vek.FindBoneById(StartupNames::Get(StartupName::DockQuolo))->GetWorldTransform().position);
}

void SendBird(PartyLevel& level) {
  // The pad names no target, whereas the pointer has to click the guard.
  if (level.UsesPad()) return level.PressPadButton(Tresk::PadKey::X);
  level.Click("G");
}

TEST(Bird, FliesWithVekWhileHeIsPlayedAndPerchesOtherwise) {
  PartyLevel level(kGuardedYard);
  EXPECT_EQ(Bird().State(), QuoloState::Perched);
  EXPECT_LT(DistanceFromPerch(), 0.001f);

  level.Select(Hero::kVek);
  EXPECT_EQ(Bird().State(), QuoloState::Hover);
  EXPECT_NEAR(DistanceFromPerch(), 0.15f, 0.03f);
  level.Click("a");
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::Follow));
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::Hover));
  EXPECT_LT(DistanceFromPerch(), 0.8f);

  level.Select(Hero::kOru);
  // Waiting for Land first proves that the bird flies down rather than jumping straight to its
  // perch.
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::Land));
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::Perched));
  EXPECT_LT(DistanceFromPerch(), 0.03f);
}

using Errands = WithEitherDevice;
INSTANTIATE_TEST_SUITE_P(Bird, Errands, Errands::Devices(), Errands::Name);

TEST_P(Errands, OnlyVekSendsItForAGuardsKey) {
  PartyLevel level(kGuardedYard, GetParam());
  // Averan is played here, so the order must leave the bird where it is.
  SendBird(level);
  level.RunFor(1);
  EXPECT_EQ(Bird().State(), QuoloState::Perched);

  level.Select(Hero::kVek);
  SendBird(level);
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::FlyBack));
  EXPECT_TRUE(Game::Manager().HasKey(kBlueKey));
  EXPECT_TRUE(level.Get<CEnemySpawn>("G").keyTaken);
  // Flattening drops the height, so this compares ground positions: the way back begins right at
  // the guard.
  EXPECT_LT(Length(Flattened(Bird().WorldPosition() - level.Position("G"))), 1.1f);
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::Hover));
  EXPECT_LT(DistanceFromPerch(), 0.8f);
  // A tolerance of 0 shows that Vek did not take a step for the errand.
  EXPECT_TRUE(level.HeroIsAt("3", 0));
}

TEST_P(Errands, ItIsSentFromAHideoutAndRestoredBesideIt) {
  PartyLevel level(kGuardedYard, GetParam(), {.firstHero = Hero::kVek});
  level.Use("H");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Hidden));
  level.RunFor(0.5);
  level.Players().SaveCheckpoint();
  SendBird(level);
  ASSERT_TRUE(RunUntilBirdIs(level, QuoloState::FlyBack));
  EXPECT_EQ(level.CurrentHero().State(), PlayerState::Hidden);

  level.Players().RestoreCheckpoint();
  // No step runs after the restore, so the bird has to be beside him at once, with its errand
  // dropped.
  EXPECT_EQ(Bird().State(), QuoloState::Hover);
  EXPECT_LT(DistanceFromPerch(), 0.5f);
}

TEST(Bird, LeavesItsPerchWhenSentFromThere) {
  PartyLevel level(kGuardedYard);
  // This bypasses the rule that Vek must be played, so the bird starts from its perch and has to
  // return there instead of hovering.
  Bird().FlyToOrder(level.Get<CEnemySpawn>("G"));
  level.RunFor(1);
  EXPECT_GT(DistanceFromPerch(), 1.5f);
  EXPECT_TRUE(RunUntilBirdIs(level, QuoloState::Perched));
}

TEST(LevelEnd, EveryoneCheersAVictory) {
  PartyLevel level(kGuardedYard);
  // Victory comes while a hero is on the way, so it must also interrupt a walk.
  level.Click("a");
  level.RunFor(0.3);
  Game::Manager().TriggerVictory();
  level.RunFor(0.5);
  for (const auto& hero : level.Players().Heroes()) EXPECT_EQ(hero->State(), PlayerState::Victory);
  EXPECT_EQ(Bird().State(), QuoloState::Victory);
  EXPECT_FALSE(Bird().System().IsAttached());
}

TEST(LevelEnd, OnlyTheCaughtHeroGivesUpAndFacesTheGuard) {
  PartyLevel level(kGuardedYard, InputMode::MouseAndKeyboard, {.firstHero = Hero::kVek});
  // The spot is in front of the guard, who looks east, so Vek walks into his view.
  level.ClickGround(level.Spot("G") + Vector3{1.5f, 0, 0.8f});
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Defeated));
  level.RunFor(0.5);
  const CPlayer& vek = level.CurrentHero();
  EXPECT_TRUE(IsNear(Rotate(vek.Orientation(), Vector3::UnitZ),
                     Normalized(level.Position("G") - vek.Position()), 0.01f));
  // This relies on the order of PlayerState: Oru must still be in a state listed before Arrive.
  EXPECT_TRUE(level.Hero(Hero::kOru).State() < PlayerState::Arrive);
  EXPECT_EQ(Bird().State(), QuoloState::Defeat);
}

}  // namespace
