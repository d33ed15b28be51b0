/*
 * Plays small levels drawn as text and checks how chests, treasures, collectibles, hideouts,
 * statues, stands and animated mechanisms answer what the heroes do. A map's characters place the
 * objects, and the legend gives their kinds and settings. A click only starts something, so a test
 * runs frames, through Puzzle's waits or by stepping, before it reads the outcome from the
 * mechanism, the game manager or the campaign's result.
 */
#include "engine/animation/animation_entry.h"
#include "game/actors/mechanisms/moving/mechanism_animated.h"
#include "game/actors/mechanisms/objects/mechanism_chest.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/actors/mechanisms/objects/mechanism_treasure.h"
#include "game/framework/progress/campaign_state.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/game/actors/mechanisms/puzzle.h"

namespace Testing {
namespace {

TEST(Chest, GivesItsKeyExactlyOnceAtAnyFrameRateAndTheKeyholeThenOpens) {
  for (const double step : {1.0 / 60, 0.25}) {
    Puzzle level(R"(
      ####D####
      #.......#
      #.C...K.#
      #.......#
      #...1...#
      #.......#
      #########
    legend
      C chest blue
      K keyhole blue
      D door when=K)");
    EXPECT_EQ(level.MessageFrom("K"), Hint::kMissingKey + 2);
    const auto& chest = level.Get<CMechanismChest>("C");
    level.Click("C");
    ASSERT_TRUE(level.RunUntil([&] { return chest.AnimState() == OpenState::Opening; }, 10));

    // Changed only once the lid moves, so that the walk to the chest does not depend on the step
    // under test. Ten seconds are then about 600 frames of 1/60 s, or 40 of 0.25 s.
    level.SetStep(step);
    int rewards = 0;
    bool rewarding = false;
    for (double time = 0; time < 10; time += step) {
      level.Step();
      // `before` is the last frame's value, so a reward counts only in the frame that begins it:
      // false, true, true, false adds 1. The loop goes on after the first reward, or a second
      // would go unseen.
      const bool before = std::exchange(rewarding, Game::Manager().IsInState(InLevelState::Reward));
      rewards += rewarding && !before;
    }
    level.SetStep(1.0 / 60);
    EXPECT_EQ(rewards, 1);
    // Blue has the index 2, which is both the offset from kMissingKey above and the key's bit
    // here: 1 << 2 = 0b100.
    EXPECT_EQ(Game::Manager().FoundKeys, 0b100u);
    EXPECT_TRUE(chest.IsActivated());
    EXPECT_EQ(level.MessageFrom("C"), Hint::kChestAlreadyOpen);

    level.Use("K");
    EXPECT_TRUE(level.Activates("D"));
    EXPECT_EQ(level.MessageFrom("K"), Hint::kKeyholeAlreadyOpen);
  }
}

TEST(Chest, GivesItsKeyEvenWhenOneFrameOutlastsTheLid) {
  Puzzle level("#####\n#C.1#\n#...#\n#####\nlegend\nC chest red");
  auto& chest = level.Get<CMechanismChest>("C");
  ASSERT_TRUE(chest.Open());
  // Set after Open(), on the entry that is the last one by then. The key must come even if no
  // frame finds the lid partway.
  chest.Visual.Model()->LastAnimEntry()->SetSpeed(100);
  EXPECT_TRUE(level.RunUntil([] { return Game::Manager().HasKey(0); }, 10));
}

TEST(Treasure, StaysOpenOnceItsArtworkIsFound) {
  Puzzle level(R"(
    #######
    #.$...#
    #.....#
    #...1.#
    #######)");
  level.Click("$");
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::Reward); }, 10));
  level.RunFor(1);
  Game::Manager().ChangeState(InLevelState::Play);
  EXPECT_TRUE(Game::Campaign().result.BonusFound);
  EXPECT_TRUE(level.Activates("$"));
  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  EXPECT_TRUE(level.Get<CMechanismTreasure>("$").IsOpen());
}

TEST(Collectible, IsTakenOnlyByTheCurrentHeroForWhomItIsMeant) {
  Puzzle level(R"(
    #########
    #.......#
    #.1.*.O.#
    #.......#
    #.2.3.a.#
    #.......#
    #########
  legend
    O collectible oru)");
  const LevelResult& result = Game::Campaign().result;
  // The walk crosses "*", which is taken, and ends on "O", which is meant for Oru and stays: the
  // count is 1, not 2.
  ASSERT_TRUE(level.WalkTo("O"));
  EXPECT_EQ(result.CollectiblesTaken, 1);
  EXPECT_FALSE(level["*"].Visual.IsShown());
  EXPECT_FALSE(level["O"].IsOn());

  ASSERT_TRUE(level.WalkTo("a"));
  level.Select(Hero::kOru);
  ASSERT_TRUE(level.WalkTo("O"));
  EXPECT_EQ(result.CollectiblesTaken, 2);
}

TEST(Hideout, TakesAHeroInAndRemembersThemAtACheckpoint) {
  Puzzle level(R"(
    #########
    #.......#
    #.1..H.a#
    #.......#
    #########
  legend
    H hideout barrel)");
  const auto& barrel = level.Get<CMechanismHideout>("H");
  level.Click("H");
  ASSERT_TRUE(level.RunUntil([&] { return level.CurrentHero().State() == PlayerState::Hidden; }, 10));
  level.RunFor(1);
  EXPECT_EQ(barrel.AnimState(), HideoutState::Idle);

  // Keeps the checkpoint from the time in the barrel as the last one. A save after the walk to "a"
  // would restore an empty barrel.
  Puzzle::StopCheckpoints();
  ASSERT_TRUE(level.WalkTo("a"));
  level.RunFor(1);
  EXPECT_EQ(barrel.occupant, Hero::kNone);
  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  EXPECT_EQ(barrel.occupant, Hero::kAveran);
}

TEST(Statue, HoldsAPlateAndFitsOnlyItsOwnStand) {
  Puzzle level(R"(
    #####D#####
    #.........#
    #.P..F..O.#
    #.........#
    #.I..1..a.#
    #.........#
    ###########
  legend
    I statue owl
    P plate
    F stand fox
    O stand owl
    D door when=P)");
  const auto& statue = level.Get<CMechanismStatue>("I");
  level.Use("I");
  ASSERT_TRUE(statue.IsCarried());
  level.PutStatueOn("P");
  // With the hero away from the plate, only the statue's weight can hold the door open.
  ASSERT_TRUE(level.WalkTo("a"));
  EXPECT_TRUE(level["D"].IsActivated());
  EXPECT_LT(Distance(level.Position("I"), level.Position("P") + Tresk::Vector3{0, 0.09f, 0}), 0.001f);

  level.Use("I");
  ASSERT_TRUE(statue.IsCarried());
  EXPECT_EQ(level.MessageFrom("F"), Hint::kWrongStatue);
  EXPECT_FALSE(level["D"].IsOn());
  level.Use("O");
  EXPECT_TRUE(level.Activates("O"));
  level.Use("O");
  EXPECT_TRUE(statue.IsCarried());
  EXPECT_TRUE(level.Activates("O", false));
}

TEST(Stand, WhenTimedLocksOnceItsStatueIsTaken) {
  Puzzle level(R"(
    #######
    #.....#
    #.S.1.#
    #.....#
    #######
  legend
    S stand hare timed
    idol statue hare at=S)");
  level.RunFor(2);
  EXPECT_TRUE(level["S"].IsOn() && level["S"].IsActivated());
  level.Use("S");
  EXPECT_TRUE(level.TurnsOn("S", false, 1));
  EXPECT_EQ(level.MessageFrom("S"), Hint::kStandDisabled);
}

// Ends after the lever's line, so that each test can append the line that says what M is.
constexpr char kMachine[] = "#########\n#.......#\n#.1.L.M.#\n#.......#\n#########\nlegend\nL lever\n";

TEST(Animated, FinishesOpeningBeforeItCloses) {
  Puzzle level(kMachine + std::string("M animated when=L"), {.number = 13});
  const auto& fountain = level.Get<CMechanismAnimated>("M");
  level.Work("L");
  level.RunFor(1.1);
  level.Work("L");
  // The second pull turns the fountain off at once, but its animation lags behind: it is still
  // opening here, and closes only when that clip has ended, within the next 0.5 s.
  level.Step();
  EXPECT_FALSE(fountain.IsOn());
  EXPECT_EQ(fountain.AnimState(), OpenState::Opening);
  level.RunFor(0.5);
  EXPECT_EQ(fountain.AnimState(), OpenState::Closing);
  level.RunFor(1);
  EXPECT_EQ(fountain.AnimState(), OpenState::Closed);
}

TEST(Animated, SnapsShutWithoutAClosingClip) {
  Puzzle level(kMachine + std::string("M animated when=L on model=vek_"), {.number = 27});
  level.Work("L");
  level.Step();
  EXPECT_EQ(level.Get<CMechanismAnimated>("M").AnimState(), OpenState::Closed);
}

TEST(SpecialVek, IsActivatedForGoodWhenItsClipEnds) {
  Puzzle level(kMachine + std::string("M hoist when=L"), {.number = 27});
  level.Work("L");
  level.RunFor(1.4);
  EXPECT_FALSE(level["M"].IsActivated());
  // The clip ends between 1.4 and 1.8 s after the pull. The second pull is then given 2 s, longer
  // than the whole clip, to show that nothing undoes the activation.
  EXPECT_TRUE(level.Activates("M", true, 0.4));
  level.Work("L");
  level.RunFor(2);
  EXPECT_TRUE(level["M"].IsActivated());
}

}  // namespace
}  // namespace Testing
