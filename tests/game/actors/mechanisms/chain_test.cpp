/*
 * Checks what follows when a lever, plate or other input changes: the chain of mechanisms that it
 * sets off, the camera that shows them, the doors that bar or free the way, and the checkpoint
 * that puts everything back. The maps name their mechanisms by letter, and the legend ties them
 * together with conditions such as when=L. The tests work an input, let game time pass and compare
 * the state. A mechanism can be on before it counts as activated, and many checks rest on that
 * difference.
 */
#include "engine/animation/skeleton.h"
#include "game/actors/mechanisms/moving/mechanism_door.h"
#include "game/actors/mechanisms/script/mechanism_waypoint_camera.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/particle_pool.h"
#include "game/world/zones/zone.h"
#include "tests/game/actors/mechanisms/puzzle.h"

namespace Testing {
namespace {

TEST(ActivationChain, OpensADoorOnceTheCameraIsThereAndThenComesBack) {
  Puzzle level(R"(
    ###############D###
    #.................#
    #.1..L............#
    #.................#
    ###################
  legend
    L lever
    D door when=L show)");
  level.Click("L");
  // The chain asks for the camera first, and the door stays off for as long as the camera is on
  // its way.
  ASSERT_TRUE(level.RunUntil([&] { return level.Camera().chainNeedsCamera; }, 10));
  EXPECT_FALSE(level["D"].IsOn());

  ASSERT_TRUE(level.TurnsOn("D"));
  EXPECT_LT(Tresk::AbsF(level.Camera().focusPoint.x - level.Spot("D").x), 4)
      << "as near as the camera's zone allows";
  EXPECT_EQ(level.Camera().GetChainState(), ChainState::Hold);
  level.RunFor(0.6);
  EXPECT_FALSE(level.IsWalkable("D")) << "its clip lasts 0.7 s";
  level.RunFor(0.2);
  EXPECT_TRUE(level.IsWalkable("D"));
  EXPECT_FALSE(level["D"].IsActivated()) << "the lever's chain still runs";

  ASSERT_TRUE(level.RunUntil([&] { return !level.Camera().focusActive; }, 2));
  // The chain closes one step after the camera has let go of its focus. Only then is the door
  // activated and the lever no longer so.
  level.Step();
  EXPECT_FALSE(level.Camera().chainNeedsCamera);
  EXPECT_TRUE(level["D"].IsActivated());
  EXPECT_FALSE(level["L"].IsActivated());

  // The second pull is not shown, and the door is off the screen.
  level.Click("L");
  ASSERT_TRUE(level.TurnsOn("D", false));
  EXPECT_FALSE(level.Camera().chainNeedsCamera);
  level.Step(2);
  // Closing bars the way within two steps, whereas opening freed it only at the end of the clip.
  EXPECT_FALSE(level.IsWalkable("D"));
  EXPECT_TRUE(level.Activates("D", false, 1));
}

TEST(ActivationChain, CombinesInputsByEachMode) {
  Puzzle level(R"(
    #########
    #.1.A.B.#
    #.......#
    #########
  legend
    A lever
    B lever
    first relay when=A
    second relay when=B
    or relay when=first,second logic=or
    and relay when=first,second logic=and
    nor relay when=first,second logic=nor
    nand relay when=first,second logic=nand
    only relay when=first,!second
    kept relay when=first once)");
  const auto outputs = [&] {
    // Time for a lever's change to pass through its own relay and then through the relays that
    // combine the two.
    level.RunFor(1.2);
    std::string bits;
    for (const char* name : {"or", "and", "nor", "nand", "only", "kept"})
      bits += level[name].IsActivated() ? '1' : '0';
    return bits;
  };
  EXPECT_EQ(outputs(), "001100");
  // Each lever is pulled twice, so the pair first, second goes through 10, 11, 01 and 00. After A
  // alone, or, nand and only are set and kept joins them, which gives 100111. From then on kept
  // stays at 1, even when first falls back to 0.
  for (const auto& [lever, expected] :
       {std::pair{"A", "100111"}, {"B", "110001"}, {"A", "100101"}, {"B", "001101"}}) {
    level.Work(lever);
    EXPECT_EQ(outputs(), expected) << "after " << lever;
  }
}

TEST(ActivationChain, MakesALaterGroupWaitForTheCameraToReturn) {
  Puzzle level(R"(
    ###A###B###C###
    #.............#
    #.1.L.......V.#
    #.............#
    ###############
  legend
    L lever opens
    A door when=L order=1
    B door when=L order=2
    V camera when=L order=2 in=1 hold=2 back=1 preset=4
    C door when=L order=3)");
  level.RunFor(0.1);
  level.Work("L");
  // Adds up truth values, so the result is the number of doors that are on, from 0 to 3.
  const auto open = [&] { return level["A"].IsOn() + level["B"].IsOn() + level["C"].IsOn(); };
  EXPECT_EQ(open(), 1);
  level.RunFor(0.5);
  EXPECT_NEAR(level.Camera().framing.distance, 2, 0.15) << "half of the preset's 4";
  level.RunFor(0.4);
  EXPECT_EQ(open(), 1);
  // The camera takes 1 s to go in, holds for 2 and takes 1 to come back, 4 s in all. At 3.9 s the
  // third door still waits. At 4.2 s the camera is back and the door opens.
  level.RunFor(3);
  EXPECT_EQ(open(), 2);
  level.RunFor(0.3);
  EXPECT_EQ(open(), 3);
  EXPECT_FALSE(level["V"].IsOn());
  EXPECT_EQ(level.Camera().framing.distance, 0);
}

TEST(ActivationChain, FlashesACompletedCombinationBeforeItActs) {
  Puzzle level(R"(
    ####D####
    #.......#
    #.1.P.Q.#
    #.......#
    #########
  legend
    P plate sun
    Q plate moon
    weight stone at=Q
    D door when=P,Q)");
  // The weight already holds Q down, so stepping on P completes the pair.
  level.Click("P");
  ASSERT_TRUE(level.Activates("P"));
  EXPECT_EQ(Game::World().Particles().InUse(EffectCategory::Activation), 2);
  level.RunFor(0.4);
  EXPECT_FALSE(level["D"].IsOn());
  // The door was still off after 0.4 s and has 0.2 s more, so it must turn on between 0.4 and 0.6
  // s after the plate.
  EXPECT_TRUE(level.TurnsOn("D", true, 0.2));
}

TEST(WaypointCamera, WithoutAHoldSharesTheFocusAndLetsGoOfAHeroOffScreen) {
  Puzzle level(R"(
    #########################
    #.1.A.B.C.V.W.........X.#
    #.......................#
    #########################
  legend
    A lever
    B lever
    C lever
    V camera when=A hold=0 follow
    W camera when=B hold=0 follow
    X camera when=C hold=0)");
  const auto focusAfter = [&](const char* lever) -> const CMechanism* {
    level.Work(lever);
    level.RunFor(1.1);
    return level.Camera().FocusCamera();
  };
  // The camera switched on last has the focus. When B is switched off again the focus falls back
  // to V, whose lever is still on, and with the last lever off nobody holds it.
  EXPECT_EQ(focusAfter("A"), &level["V"]);
  EXPECT_EQ(focusAfter("B"), &level["W"]);
  EXPECT_EQ(focusAfter("B"), &level["V"]);
  EXPECT_EQ(focusAfter("A"), nullptr);

  level.Work("C");
  level.RunFor(0.8);
  EXPECT_EQ(level.Camera().FocusCamera(), &level["X"]);
  // C is not pulled a second time: X, 20 tiles from the hero and without follow, turns itself off
  // and gives the focus back.
  EXPECT_TRUE(level.TurnsOn("X", false, 1));
  EXPECT_TRUE(level.RunUntil([&] { return !level.Camera().focusActive; }, 1));
}

/// Leaves the level a camera zone of that many corners, from a square around the hero that the camera lies
/// far outside of.
void ShrinkCameraZone(const Puzzle& level, size_t corners) {
  CZonePolygon& zone = Game::World().Section().CameraZone()->polygon;
  const GridCell hero = WorldToCell(level.Spot("1"));
  constexpr GridCell kSquare[] = {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}};
  zone.Clear();
  // The last point is marked as the one that completes the polygon. The square has four corners to
  // take from, so the count must not exceed 4.
  for (size_t i = 0; i < corners; ++i) zone.InsertPoint(hero + kSquare[i], i + 1 == corners);
}

TEST(WaypointCamera, StaysInsideOnlyACameraZoneOfFourCornersOrMore) {
  for (const auto& [corners, keptInside] : {std::pair{2, false}, {3, false}, {4, true}}) {
    Puzzle level(R"(
      ###################################
      #.1.L...........................X.#
      ###################################
    legend
      L lever
      X camera when=L hold=5 in=0.5)");
    ShrinkCameraZone(level, corners);
    level.Work("L");
    // The camera goes in within 0.5 s and holds for 5, so after 2 s it has arrived and is still
    // held there.
    level.RunFor(2);
    ASSERT_EQ(level.Camera().FocusCamera(), &level["X"]) << corners;
    const float distance = Tresk::Length(Tresk::Flattened(level.Camera().focusPoint - level.Spot("X")));
    if (keptInside) {
      EXPECT_GT(distance, 4) << corners << " corners";
    } else {
      EXPECT_LT(distance, 0.5f) << corners << " corners";
    }
  }
}

// The text ends directly after the door's entry, without a line break, so that a test can append
// another property to the door.
constexpr char kOpenDoorway[] = R"(
    #######
    #..a..#
    #.....#
    ###D###
    #.....#
    #..1.L#
    #.....#
    #######
  legend
    L lever
    D door when=L open)";

void CloseOnTheHero(Puzzle& level) {
  level.ClickGround(level.Spot("a"));
  // A failure here ends only this helper, and the calling test goes on. The lever is worked while
  // the hero is in the doorway, and two steps later the door has had its chance to react.
  ASSERT_TRUE(level.RunUntil([&] { return level.HeroIsAt("D", 0.28f); }, 10));
  level.Work("L");
  level.Step(2);
}

TEST(Door, OfACageClosesOnAHeroWhoEndsUpBesideIt) {
  Puzzle level(kOpenDoorway + std::string(" model=porte_cage"), {.number = 1});
  CloseOnTheHero(level);
  // The cage door starts to close although the hero is still in its way. By the end he must have
  // been moved to a cell where he can stand.
  EXPECT_EQ(level.Get<CMechanismDoor>("D").AnimState(), OpenState::Closing);
  level.RunFor(3);
  EXPECT_EQ(level.CurrentHero().State(), PlayerState::Idle);
  EXPECT_TRUE(Game::World().Grid().IsWalkable(level.CurrentHero().Cell()));
}

TEST(Door, WaitsForAHeroWhoIsPassingThrough) {
  Puzzle level(kOpenDoorway);
  CloseOnTheHero(level);
  // An ordinary door stays open while the hero is in it. Once he has reached the far side, its
  // cell is barred.
  EXPECT_TRUE(level.Get<CMechanismDoor>("D").IsOpen());
  EXPECT_TRUE(level.RunUntil([&] { return level.HeroIsAt("a"); }, 5));
  EXPECT_FALSE(level.IsWalkable("D"));
}

TEST(Door, BarsAndFreesItsFrameInEveryRegion) {
  for (const int number : {1, 3, 8, 10, 13, 15, 17, 19, 22, 23, 25, 27, 30}) {
    SCOPED_TRACE(number);
    Puzzle level(R"(
      ###########
      #....#....#
      #....E.b..#
      #..a.#....#
      ###D##....#
      #....#....#
      #..1.#....#
      #.L..#....#
      #....#....#
      ###########
    legend
      L lever
      D door when=L
      E door wide when=L)",
                 {.number = number});
    // The only way from the lower left room leads through D, so this walk must fail while the door
    // is shut. It shows that the frame bars the way before the later walks show that it is freed.
    EXPECT_FALSE(level.WalkTo("a", 3));
    level.Use("L");
    ASSERT_TRUE(level.Activates("E"));
    EXPECT_TRUE(level.WalkTo("a"));
    // The wall in the middle has no gap but E, so getting to b proves that the wide door lets the
    // hero through as well.
    EXPECT_TRUE(level.WalkTo("b"));
  }
}

TEST(Checkpoint, RestoresEveryKind) {
  Puzzle level(R"(
    ####D#########
    #..........~.#
    #.L.W.K.C..T.#
    #..........~.#
    #.*.1...I..~.#
    #...P.S....~.#
    #..........~.#
    ##############
  legend
    L lever
    W switch
    K keyhole red
    C chest red
    I statue owl
    S stand owl
    P plate
    weight stone at=P
    T platform when=L
    D door when=W,K,C,S
    hello dialogue 7 when=D)");
  const char* names[] = {"W", "K", "C", "S", "P", "T", "D", "*", "hello"};
  const auto snapshot = [&] {
    std::string text;
    // One digit holds both states: 0 for neither, 1 for on, 2 for activated, 3 for both. T1
    // therefore means a platform that is on but not yet activated.
    for (const char* name : names)
      text += std::string(name) + char('0' + level[name].IsOn() + 2 * level[name].IsActivated());
    // The final digit tells of the cells: 1 for a free doorway, plus 2 when the statue's first
    // place is free. In the text expected below, hello13 is hello with 1, followed by this 3.
    return text + char('0' + level.IsWalkable("D") + 2 * level.IsWalkable("I"));
  };
  level.RunFor(3);
  ASSERT_TRUE(Game::World().HasCheckpoint());
  const std::string before = snapshot();
  const Tresk::Vector3 statue = level.Position("I");

  // The second round shows that restoring does not use up the checkpoint and leaves nothing behind
  // that would change the outcome.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Without this, the actions below could save a newer checkpoint, and the restored state would
    // no longer be the one in the first snapshot.
    Puzzle::StopCheckpoints();
    // The order counts: the red chest comes before the red keyhole, and the statue is taken last,
    // to be carried to its stand.
    for (const char* name : {"L", "W", "C", "K", "I"}) level.Use(name);
    ASSERT_TRUE(level.WalkTo("*"));
    level.PutStatueOn("S");
    // The door needs W, K, C and S together. The statue on its stand is the last of them, and the
    // opened door then brings up dialogue 7.
    EXPECT_EQ(level.NextMessage(), 7);
    EXPECT_EQ(snapshot(), "W3K3C3S3P3T1D3*1hello13");

    ASSERT_TRUE(Game::World().RestoreCheckpoint());
    level.RunFor(1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(level.Position("I"), statue);
    EXPECT_EQ(level["I"].Visual.FindBoneById(Tresk::InternedString("body"))->GetWorldTransform().position,
              statue)
        << "it has kept the pose that it had on the stand";
    EXPECT_TRUE(level["*"].Visual.IsShown());
    EXPECT_EQ(Game::Manager().FoundKeys, 0u);
  }
}

}  // namespace
}  // namespace Testing
