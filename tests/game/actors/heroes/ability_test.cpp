/*
 * Plays out the three abilities, each with the hero who has it and with one who is refused: Averan
 * lights sun triggers, Oru crawls through breaches and Vek deciphers enigmas. The digits 1, 2 and
 * 3 in the plans are these heroes in that order, and Averan is played first. Cases on Abilities
 * run once for each input device, with Use and Go covering the difference, while the plain ones
 * use PartyLevel's default.
 */
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/framework/view/camera_manager.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/game/actors/heroes/party_level.h"

namespace {

using namespace Testing;

using Abilities = WithEitherDevice;
INSTANTIATE_TEST_SUITE_P(Heroes, Abilities, Abilities::Devices(), Abilities::Name);

constexpr char kSunYard[] = R"(
    .........
    .1.a..S..
    .........
    .2.3.....
  legend
    S sun)";

TEST_P(Abilities, AveranLightsASunTriggerFromWhereSheStands) {
  PartyLevel level(kSunYard, GetParam());
  const CPlayer& hero = level.CurrentHero();
  const auto& sun = level.Get<CMechanismSunTrigger>("S");
  ASSERT_TRUE(level.Go("a"));
  level.RunFor(2);
  level.Use("S");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::AveranRaiseMedal));
  EXPECT_EQ(Game::Camera().CurrentPreset(), CameraPreset::Zoom);
  EXPECT_TRUE(hero.System().Attachment()->IsShown());
  // The medal is already raised, so this shows that she did not walk to the trigger first.
  EXPECT_TRUE(level.HeroIsAt("a"));

  // No frame is long enough to miss the point of the clip at which the medal is up.
  level.SetStep(0.25);
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Idle));
  EXPECT_TRUE(level.RunUntil([&] { return sun.IsActivated(); }, 2));
  EXPECT_EQ(Game::Camera().CurrentPreset(), CameraPreset::Play);
  EXPECT_FALSE(hero.System().Attachment()->IsShown());
}

TEST(SunTriggers, AreRefusedToTheOthersAndFromAfar) {
  PartyLevel level(kSunYard);
  // Averan is the right hero but still stands at her start, farther away than a, from where the
  // case above succeeds. The two refusals differ in their hints.
  level.Use("S");
  EXPECT_EQ(level.NextHint(), Hint::kSunTriggerAsleep);
  level.Select(Hero::kVek);
  level.Use("S");
  EXPECT_EQ(level.NextHint(), Hint::kSunTriggerWrongHero);
}

TEST_P(Abilities, OnlyOruCrawlsThroughABreachAndIsUnseenMeanwhile) {
  PartyLevel level(R"(
    ###########
    #.1..#....#
    #.2.c%.a..#
    #.3..#....#
    ###########)",
                   GetParam());
  const auto headForTheFarSide = [&] {
    if (level.UsesPad())
      level.PushStickTowards(level.Spot("a"));
    else
      level.Click("a");
  };
  level.Select(Hero::kOru);
  headForTheFarSide();
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::OruCrossing));
  EXPECT_TRUE(level.CurrentHero().Flags().hidden);
  ASSERT_TRUE(level.RunUntil([&] { return level.HeroIsAt("a"); }, 10));
  EXPECT_FALSE(level.CurrentHero().Flags().hidden);
  // The stick has to be let go before the switch, or its push would carry over to Vek.
  level.SetStick(0, {});

  level.Select(Hero::kVek);
  ASSERT_TRUE(level.Go("c"));
  headForTheFarSide();
  level.RunFor(4);
  // The breach is the cell right after c, so this bound shows that four seconds of trying left him
  // on the near side.
  EXPECT_LT(level.CurrentHero().Position().x, level.Spot("c").x + 1.2f);
}

// The way lies far to the side of a line up the screen to a spot near its top edge: neither the order's
// own window nor one about the screen's centre holds both it and the spot.
TEST(Breaches, OruFindsOneFarOffTheStraightLineToASpotBeyondIt) {
  PartyLevel level(R"(
    ###############
    #.............#
    #.............#
    #.........a...#
    ####%##########
    #.............#
    #.............#
    #.............#
    #.............#
    #.........o...#
    #.1.2.3.......#
    ###############)");
  level.Select(Hero::kOru);
  ASSERT_TRUE(level.Go("o"));
  // The breach is six columns west of both o and a, so the route first leads well away from the
  // target.
  level.Click("a");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::OruCrossing)) << "he walked into the wall";
  EXPECT_TRUE(level.RunUntil([&] { return level.HeroIsAt("a"); }, 15));
}

constexpr char kReadingRoom[] = R"(
    .....C...
    .........
    .1..3....
    .2.......
  legend
    C clue text=1)";

TEST_P(Abilities, OnlyVekDeciphersAnEnigma) {
  PartyLevel level(kReadingRoom, GetParam());
  const auto& clue = level.Get<CMechanismClue>("C");
  level.Use("C");
  EXPECT_EQ(level.NextHint(), Hint::kClueNeedsDeciphering);
  EXPECT_FALSE(clue.IsRead());

  level.Select(Hero::kVek);
  level.Use("C");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::VekReadBook));
  EXPECT_TRUE(level.CurrentHero().System().Attachment()->IsShown());
  // The returned hint is not needed, but it has to come before the clue counts as read and Vek is
  // idle again.
  level.NextHint();
  EXPECT_TRUE(clue.IsRead());
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Idle));
  EXPECT_EQ(Game::Camera().CurrentPreset(), CameraPreset::Play);
}

}  // namespace
