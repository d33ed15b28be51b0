/*
 * Plays small rooms drawn as text and checks how levers, switches, plates, sun triggers, clues and
 * platforms answer to heroes, to time and to each other. A test drives the hero or works a
 * control, lets the level run for a bounded time, then reads a mechanism's state, a hint or the
 * hero's state. The controls come first, mostly seen through a door that depends on them. The
 * platform tests follow, many on the map from Crossing, and look at walking across, at riding and
 * at what becomes of an action that a turn interrupts.
 */
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/actors/mechanisms/controls/mechanism_switch.h"
#include "game/actors/mechanisms/moving/mechanism_platform.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/framework/view/camera_manager.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/game/actors/mechanisms/puzzle.h"

namespace Testing {
namespace {

TEST(Lever, ForcesByItsModeAndRefusesWhileDisabled) {
  Puzzle level(R"(
    #####D#####
    #.........#
    #.A.B.C.E.#
    #....1....#
    #.........#
    ###########
  legend
    A lever opens
    B lever closes
    C lever toggles
    E lever off
    D door when=A,B,C,E)");
  // C meets the door once open and once shut, so it has to toggle both ways. The list ends with D
  // open, which lets the disabled E show that it changes nothing.
  for (const auto& [lever, on] :
       {std::pair{"B", false}, {"A", true}, {"C", false}, {"A", true}, {"B", false}, {"C", true}}) {
    level.Use(lever);
    EXPECT_EQ(level["D"].IsOn(), on) << lever;
  }
  EXPECT_EQ(level.MessageFrom("E"), Hint::kLeverDisabled);
  EXPECT_TRUE(level["D"].IsOn());
}

constexpr char kSwitches[] = R"(
    ####D####
    #.......#
    #.T.W.O.#
    #...1.Z.#
    #.......#
    #########
  legend
    T switch time=6
    W switch
    O switch off
    Z trigger when=T last=2
    D door when=T)";

TEST(Switch, RunsOutOrStaysPressed) {
  Puzzle level(kSwitches);
  EXPECT_EQ(level.MessageFrom("O"), Hint::kSwitchDisabled);
  // W has no time, so a second use brings only a hint, and it must still be activated at the end,
  // after T has run out.
  level.Use("W");
  EXPECT_EQ(level.MessageFrom("W"), Hint::kSwitchAlreadyPressed);

  level.Click("T");
  ASSERT_TRUE(level.TurnsOn("D"));
  // D comes on before the press of T is over. That is why 6.1 s from here still falls within the 6
  // s of the switch, while 6.4 s does not.
  level.RunFor(6.1);
  EXPECT_TRUE(level.IsWalkable("D")) << "the time counts from the end of the press";
  EXPECT_TRUE(level.TurnsOn("D", false, 0.3));
  EXPECT_TRUE(level["W"].IsActivated());
}

TEST(Switch, OpensAZoneInItsLastSecondsAndComesBackFromACheckpointAlmostSpent) {
  Puzzle level(kSwitches);
  const auto& timer = level.Get<CMechanismSwitch>("T");
  // The hero waits in the zone beforehand. Z opens only when T has 2 s left, so it activates at
  // that very moment with no walk to blur the reading.
  ASSERT_TRUE(level.WalkTo("Z"));
  level.Work("T");
  ASSERT_TRUE(level.Activates("Z"));
  EXPECT_NEAR(timer.TimeLeft(), 2, 0.05);

  level.Step(2);
  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  // The timer comes back with exactly 0.5 s, though it had about 2 s left when Z came on. The door
  // therefore has to shut within 0.6 s.
  EXPECT_EQ(timer.TimeLeft(), 0.5f);
  EXPECT_TRUE(level.TurnsOn("D", false, 0.6));
}

TEST(Plate, GoesDownOnlyUnderSomeoneWhoStops) {
  Puzzle level(R"(
    ####D####
    #.......#
    #.......#
    #.1.P.a.#
    #.......#
    #########
  legend
    2 hero at=1,1
    3 hero at=2,1
    P plate
    D door when=P
    ever relay when=P once)");
  // P lies on the straight line from the hero to a. The relay is set to once and would keep even a
  // brief press, so finding it off shows that walking across does not press the plate.
  ASSERT_TRUE(level.WalkTo("a"));
  EXPECT_FALSE(level["ever"].IsOn());
  ASSERT_TRUE(level.WalkTo("P"));
  EXPECT_TRUE(level.Activates("D"));
  ASSERT_TRUE(level.WalkTo("a"));
  EXPECT_TRUE(level.Activates("D", false));
}

TEST(Plate, ReleasesItsDependentsWhenDisabledDuringAChain) {
  Puzzle level(R"(
    ####D####
    #.......#
    #.1.P.L.#
    #.......#
    #########
  legend
    L lever
    P plate when=L on
    look camera when=L
    weight stone at=P
    D door when=P)");
  ASSERT_TRUE(level.Activates("D"));
  level.Work("L");
  ASSERT_TRUE(level.TurnsOn("P", false));
  level.RunFor(1);
  // On and activated are separate here: disabling P took away its on state, while the stone keeps
  // it activated. D has to follow the first and let go, even with the weight still in place.
  EXPECT_TRUE(level["P"].IsActivated());
  EXPECT_TRUE(level.TurnsOn("D", false, 1.5)) << "once the camera is back";
}

TEST(SunTrigger, WakesForAveranAloneAndTakesHerLightAcrossAChasm) {
  Puzzle level(R"(
    ####D#######
    #......~...#
    #.1...a~S..#
    #......~...#
    ############
  legend
    S sun
    D door when=S)");
  const auto& sun = level.Get<CMechanismSunTrigger>("S");
  EXPECT_EQ(level.MessageFrom("S"), Hint::kSunTriggerAsleep);
  // The cell a is two cells from S with the chasm between them, and standing there is enough to
  // charge it.
  ASSERT_TRUE(level.WalkTo("a", 5));
  EXPECT_TRUE(sun.IsCharged());
  level.Select(Hero::kOru);
  // No time is run after the change of hero, so the charge has to depend on who is selected at the
  // moment of asking.
  EXPECT_FALSE(sun.IsCharged());

  level.Select(Hero::kAveran);
  level.Use("S");
  EXPECT_TRUE(level.Activates("D"));
  EXPECT_EQ(level.MessageFrom("S"), Hint::kSunTriggerSpent);
}

TEST(Clue, TellsEachHeroWhatTheyCanRead) {
  Puzzle level(R"(
    ####D####
    #.......#
    #.A.B.C.#
    #.......#
    #...1...#
    #.......#
    #########
  legend
    A clue star
    B clue text=5
    C clue star off
    D door when=B)");
  EXPECT_EQ(level.MessageFrom("A"), 26);
  EXPECT_EQ(level.MessageFrom("B"), Hint::kClueNeedsDeciphering);
  EXPECT_EQ(level.MessageFrom("C"), Hint::kClueClosed);
  // A refused reading must not count as one. B stays unread until Vek reads it, which is also what
  // opens D, and reading it again gives the same text.
  EXPECT_FALSE(level.Get<CMechanismClue>("B").IsRead());

  level.Select(Hero::kVek);
  EXPECT_EQ(level.MessageFrom("B"), 5);
  EXPECT_TRUE(level.Activates("D"));
  EXPECT_EQ(level.MessageFrom("B"), 5);
}

TEST(Clue, ASignIsOnlyToBeLookedAt) {
  Puzzle level("#######\n#.A...#\n#.....#\n#...1.#\n#######\nlegend\nA clue star model=indice_a",
               {.number = 17});
  // A star clue gives message 26 in the test above. Here it is given another model and level
  // number, and it cannot be used, so no message comes either.
  EXPECT_FALSE(level["A"].IsUsable());
  EXPECT_EQ(level.MessageFrom("A"), Puzzle::kNoMessage);
}

// The passed text continues the legend line of T. It starts with the platform's own settings, and
// after a newline it can add further entries, as the tests with a stand or a sun do.
std::string Crossing(const std::string& platform) {
  return R"(
    ###########
    #....~....#
    #.1.aTb...#
    #..L.~....#
    #....~....#
    ###########
  legend
    L lever
    T platform when=L )" +
         platform;
}

TEST(Platform, BridgesAChasmOnceTurned) {
  Puzzle level(Crossing("line face=east"));
  EXPECT_FALSE(level.WalkTo("b", 4));
  level.Use("L");
  EXPECT_FALSE(level["T"].IsIdle());
  // A turning deck cannot be walked on. The hero gets across only after the turn has ended, and
  // the walk is tried one step later.
  EXPECT_FALSE(level.IsWalkable("T"));
  ASSERT_TRUE(level.RunUntil([&] { return level["T"].IsIdle(); }, 2));
  level.Step();
  EXPECT_TRUE(level.WalkTo("b"));
}

TEST(Platform, IsAnimatedOnlyInSightWhileItTurnsYetEndsItsTurnOnTime) {
  // The turn takes 1.4 s.
  for (const bool inSight : {true, false}) {
    SCOPED_TRACE(inSight);
    // The long room puts T some 40 cells from the hero and so out of sight, while the short one
    // has it close by.
    Puzzle level(inSight ? Crossing("line") : R"(
      ##############################################
      #.1.L......................................T.#
      #............................................#
      ##############################################
    legend
      L lever
      T platform when=L line)");
    auto& platform = level.Get<CMechanismPlatform>("T");
    const CCommonGameObject& deck = *platform.Visual.Model();
    level.Work("L");
    ASSERT_TRUE(level.RunUntil([&] { return !platform.IsIdle(); }, 1));
    level.Step();
    // The flag stops the deck's own object logic out of sight, but the platform must keep counting
    // its turn. After 1.5 s the turn is over in both rooms and the flag is cleared again.
    EXPECT_EQ(deck.HasFlag(Tresk::ObjectLogicOff), !inSight);
    level.RunFor(1.5);
    EXPECT_TRUE(platform.IsIdle());
    EXPECT_FALSE(deck.HasFlag(Tresk::ObjectLogicOff));
  }
}

TEST(Platform, CarriesItsRiderThereAndBack) {
  // The rider starts on the west arm; +z is south.
  for (const auto& [turn, end] :
       {std::pair{"left", Tresk::Vector3{0, 0, 1}}, {"right", {0, 0, -1}}, {"half", {1, 0, 0}}}) {
    Puzzle level(Crossing(std::string("corner face=west ") + turn));
    const Tresk::Vector3 hub = level.Position("T");
    // The click sends the hero to the middle of the west arm, 0.7 from the hub, and the 3 s leave
    // time to walk there.
    level.ClickGround(hub + Tresk::Vector3{-0.7f, 0, 0.01f});
    level.RunFor(3);
    const Tresk::Vector3 start = level.CurrentHero().Position();
    ASSERT_NEAR(start.x - hub.x, -0.7f, 0.11f) << turn;

    // The first use of L takes the rider to the other end, the second brings him back. From hub +
    // (-0.7, 0, 0), a left turn ends at hub + (0, 0, 0.7) and a half turn at hub + (0.7, 0, 0).
    for (const Tresk::Vector3& expected : {hub + end * 0.7f, start}) {
      level.Work("L");
      // After 0.5 s the 1.4 s turn is under way, and after 1.7 s in all it is over, so the state
      // is read in mid-turn and the position at rest.
      level.RunFor(0.5);
      EXPECT_EQ(level.CurrentHero().State(), PlayerState::OnPlatform);
      level.RunFor(1.2);
      EXPECT_LT(Distance(level.CurrentHero().Position(), expected), 0.16f) << turn;
      EXPECT_TRUE(IsPlatformCell(Game::World().Grid().GetCellFlags(level.CurrentHero().Cell()))) << turn;
    }
  }
}

// Caught on a turning deck, the rider is set down as its turn ends, before the defeat scene; the return puts
// him back where the checkpoint found him, and the deck takes him along at its next turn.
TEST(Platform, CarriesItsRiderAgainAfterACatchInMidTurn) {
  Puzzle level(Crossing("corner face=west left"));
  const Tresk::Vector3 hub = level.Position("T");
  level.ClickGround(hub + Tresk::Vector3{-0.7f, 0, 0.01f});
  level.RunFor(3);
  const Tresk::Vector3 start = level.CurrentHero().Position();
  // Saved before L is worked, so the return also takes back the turn. T is off again, and the next
  // use of L repeats the same left turn, which ends on the south arm.
  level.SaveLastCheckpoint();
  level.Work("L");
  ASSERT_TRUE(level.RunUntil([&] { return level.CurrentHero().State() == PlayerState::OnPlatform; }, 1));

  Game::Manager().CatchHero({});
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsInState(InLevelState::CaughtScene); }, 10));
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().IsPlaying(); }, 30));
  EXPECT_LT(Distance(level.CurrentHero().Position(), start), 0.01f);
  EXPECT_FALSE(level["T"].IsOn());

  level.Work("L");
  level.RunFor(0.5);
  EXPECT_EQ(level.CurrentHero().State(), PlayerState::OnPlatform);
  level.RunFor(1.2);
  EXPECT_LT(Distance(level.CurrentHero().Position(), hub + Tresk::Vector3{0, 0, 0.7f}), 0.16f);
}

TEST(Platform, OffersTheStickTheNearestCellOfItsDeck) {
  Puzzle level(Crossing("line"));
  const GridCell hub = level.Cell("T");
  // FindNearestFreeCell changes the cell passed to it. Counted from the hub, (5, 1) becomes (3, 0)
  // although (3, 1) would be nearer, so that one is not on offer; (0, 5) is pulled in to (0, 2).
  for (const auto& [aim, expected] :
       {std::pair{GridCell{5, 1}, GridCell{3, 0}}, {{0, 5}, {0, 2}}, {{0, -5}, {0, -2}}}) {
    GridCell cell = hub + aim;
    EXPECT_TRUE(level.Get<CMechanismPlatform>("T").FindNearestFreeCell(cell));
    EXPECT_EQ(cell, hub + expected);
  }
}

/// Puts the current hero on the platform "T", that far from its middle.
CPlayer& Board(Puzzle& level, const Tresk::Vector3& offset = {}) {
  // Placing the hero saves the walk. The step after it gives the level one update with the hero on
  // the deck before a test works the lever.
  level.CurrentHero().PlaceAt(level.Position("T") + offset, {});
  level.Step();
  return level.CurrentHero();
}

TEST(Platform, SetsDownARiderWhoSwingsOutOfItsSquare) {
  Puzzle level(Crossing("cross half"));
  level.SetStep(0.25);
  // This point near a corner is 1.19 * 1.41 = 1.68 from the hub. An eighth of a turn on, the rider
  // would be 1.68 out along one axis, well past the 1.19 he started from. The coarse step makes
  // him cover such an arc in few updates.
  const CPlayer& hero = Board(level, {-1.19f, 0, -1.19f});
  level.Work("L");
  ASSERT_TRUE(level.RunUntil([&] { return hero.State() == PlayerState::OnPlatform; }, 1));
  EXPECT_TRUE(level.RunUntil([&] { return hero.State() == PlayerState::Idle; }, 4));
}

TEST(Platform, LosesNoStatueThatItsRiderIsLiftingOrPuttingDown) {
  Puzzle level(Crossing("cross\nS stand owl at=b\nI statue owl at=S"));
  const auto& statue = level.Get<CMechanismStatue>("I");
  const CPlayer& hero = Board(level, {0.7f, 0, 0});
  // The rounds build on each other: the first leaves the rider holding the owl, and the same click
  // on S then puts it back.
  for (const PlayerState action : {PlayerState::PickStatue, PlayerState::PutOnStand}) {
    level.Click("S");
    ASSERT_TRUE(level.RunUntil([&] { return hero.State() == action; }, 5));
    level.Work("L");
    ASSERT_TRUE(level.RunUntil([&] { return hero.State() == PlayerState::OnPlatform; }, 0.1));
    level.RunFor(2);
    // An interrupted action counts as done. A cut-off lift ends with the owl in the hero's hands,
    // a cut-off put-down with empty hands, and the hero and the statue must agree on it.
    EXPECT_EQ(statue.IsCarried(), action == PlayerState::PickStatue);
    EXPECT_EQ(hero.CarriedStatue(), statue.IsCarried() ? &statue : nullptr);
  }
}

TEST(Platform, LeavesTheSunAndTheCameraInOrderWhenItInterruptsAveran) {
  for (const PlayerState step :
       {PlayerState::AveranZoomIn, PlayerState::AveranRaiseMedal, PlayerState::AveranGatherLight}) {
    SCOPED_TRACE(static_cast<int>(step));
    Puzzle level(Crossing("cross\nS sun at=8,2"));
    const auto& sun = level.Get<CMechanismSunTrigger>("S");
    const CPlayer& hero = Board(level);
    level.RunFor(2);
    level.Click("S");
    ASSERT_TRUE(level.RunUntil([&] { return hero.State() == step; }, 5));
    level.Step(2);
    level.Work("L");
    level.RunFor(5);
    EXPECT_EQ(Game::Camera().CurrentPreset(), CameraPreset::Play);
    // Once Averan gathers the light, the sun is spent even if the turn cuts her short. In the two
    // earlier steps it keeps its charge, and in all three the camera must be back at its play
    // preset.
    EXPECT_TRUE(step == PlayerState::AveranGatherLight ? sun.IsSpent() : sun.IsCharged());
  }
}

}  // namespace
}  // namespace Testing
