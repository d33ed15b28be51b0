/*
 * Gives heroes orders by pointer or pad and follows each one to its end: walking, using a
 * mechanism, hiding, carrying statues, riding platforms and switching heroes. Orders cases run
 * once per device; Use and Go hide the difference, and a case that needs the raw input branches on
 * UsesPad. The digits 1, 2 and 3 are Averan, Oru and Vek. A stick stays pushed until SetStick(0,
 * {}) lets it go, so cases release it before the next order or check that needs the hero at rest.
 */
#include "game/actors/characters/facing.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/objects/mechanism_chest.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/interface/hud/hud_input.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/game/actors/heroes/party_level.h"

namespace {

using namespace Testing;
using Tresk::Vector3;

using Orders = WithEitherDevice;
INSTANTIATE_TEST_SUITE_P(Heroes, Orders, Orders::Devices(), Orders::Name);

TEST_P(Orders, ALeverIsWalkedToFacedAndPulled) {
  PartyLevel level(R"(
    ....a....
    ####D####
    .........
    .1..b..L.
    .2.3.....
  legend
    L lever
    D door when=L)",
                   GetParam());
  level.Use("L");
  // The door fills the one gap in the wall, so it becoming walkable shows that the lever was
  // pulled.
  ASSERT_TRUE(level.RunUntil([&] { return level.IsWalkable("D"); }, 10));
  const CPlayer& hero = level.CurrentHero();
  EXPECT_TRUE(level.HeroIsAt("L", 1));
  EXPECT_TRUE(IsNear(Forward(hero.Orientation()), Normalized(level.Position("L") - hero.Position()), 0.01f));
  // The door opens before the hero is free again, so the walks below have to wait for control.
  level.WaitForControl();
  EXPECT_TRUE(level.Go("b"));
  EXPECT_TRUE(level.Go("a"));
}

constexpr char kHideoutYard[] = R"(
    ..........
    .1...H..a.
    ..........
    .2.b.3....
  legend
    H hideout)";

TEST_P(Orders, AHeroHidesIsRestoredHiddenAndJumpsOut) {
  PartyLevel level(kHideoutYard, GetParam());
  const CPlayer& hero = level.CurrentHero();
  const auto& hideout = level.Get<CMechanismHideout>("H");
  level.Use("H");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Hidden));
  level.Step(2);
  // The first pass starts from the order to hide, the second from the restore at the end of the
  // first, and both must find the same state. The case saves nothing by hand, so the game's own
  // checkpoint must date from the time in the hideout.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(hero.State(), PlayerState::Hidden);
    EXPECT_TRUE(hero.Flags().hidden);
    EXPECT_FALSE(hero.System().Body()->IsShown());
    EXPECT_EQ(hideout.occupant, Hero::kAveran);
    EXPECT_EQ(hero.Position(), level.Position("H"));

    level.RunFor(0.2);
    if (level.UsesPad())
      level.PushStickTowards(level.Spot("a"));
    else
      level.Click("a");
    ASSERT_TRUE(level.RunUntil([&] { return level.HeroIsAt("a"); }, 5));
    level.SetStick(0, {});
    EXPECT_FALSE(hero.Flags().hidden);
    EXPECT_TRUE(hero.System().Body()->IsShown());
    // A full white scale means that no fade or tint is left on the body after the jump.
    EXPECT_EQ(hero.System().Body()->GetColorScale(), Tresk::Color::White);
    EXPECT_EQ(hideout.occupant, Hero::kNone);
    ASSERT_TRUE(Game::World().RestoreCheckpoint());
  }
}

TEST(Hideouts, ARestoreInMidJumpLeavesTheHeroInPlainSight) {
  PartyLevel level(kHideoutYard);
  ASSERT_TRUE(level.RunUntil([] { return Game::World().HasCheckpoint(); }, 5));
  level.Players().SaveCheckpoint();
  level.Use("H");
  // HideoutEnter is the jump itself: the hero has left the spot but does not yet count as hidden
  // away for good.
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::HideoutEnter));
  level.Players().RestoreCheckpoint();
  EXPECT_FALSE(level.CurrentHero().Flags().hidden);
  EXPECT_TRUE(level.HeroIsAt("1", 0));
}

TEST(Hideouts, AnOccupiedOneIsRefusedInRedWithAHint) {
  PartyLevel level(kHideoutYard);
  level.Use("H");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Hidden));
  level.Select(Hero::kOru);
  level.Use("H");
  EXPECT_EQ(level.NextHint(), Hint::kHideoutOccupied);
  const CPlayerOrder& order = level.CurrentHero().Order();
  // Pure red at full opacity marks the refusal. Half a second later the marker must have faded out
  // completely.
  EXPECT_EQ(order.Marker().Object()->GetColorScale(), (Tresk::Color{1, 0, 0, 1}));
  EXPECT_TRUE(level.HeroIsAt("2", 0));
  level.RunFor(0.5);
  EXPECT_EQ(order.MarkerAlpha(), 0);
}

TEST(Hideouts, AHeroDoesNotJumpOutIntoAWall) {
  PartyLevel level(R"(
    ......#...
    .1...H#.a.
    .2.3..#...
  legend
    H hideout)");
  level.Use("H");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::Hidden));
  // The hideout touches the wall and a lies straight beyond it, so a jump that ignored the wall
  // would pass through.
  level.Click("a");
  level.RunFor(1);
  EXPECT_EQ(level.CurrentHero().State(), PlayerState::Hidden);
  EXPECT_TRUE(level.CurrentHero().Order().Refused());
}

TEST(Routes, ALeverBehindAWallIsNotPulledEvenWhenTheRouteIsPlannedAgain) {
  PartyLevel level(R"(
    ###########
    #.....#...#
    #1....#.L.#
    #2.3..#...#
    ###########
  legend
    L lever)");
  level.Click("L");
  level.RunFor(0.3);
  EXPECT_TRUE(level.CurrentHero().OrderFlags().partialRoute);
  // The refresh of the grid makes the hero plan again on the way. The new plan must still be known
  // as partial, or the hero would pull the lever from the wrong side.
  Game::World().Grid().RequestRefresh(GridRefresh::Dynamic);
  EXPECT_EQ(level.NextHint(), Hint::kPartialRoute);
  EXPECT_FALSE(level.Get<CMechanism>("L").IsActivated());
  // The refusal does not cancel the walk: the hero still goes as far towards the lever as the wall
  // allows.
  EXPECT_GT(level.CurrentHero().Position().x, level.Spot("1").x + 5);
}

constexpr char kGallery[] = R"(
    ...........
    ..1..S...T.
    ...........
    ..2......U.
    .........3.
  legend
    S statue fox
    T stand fox
    U stand owl)";

TEST_P(Orders, AStatueIsCarriedToTheStandThatItFits) {
  PartyLevel level(kGallery, GetParam());
  const CPlayer& hero = level.CurrentHero();
  level.Use("S");
  ASSERT_TRUE(level.RunUntil([&] { return hero.CarriedStatue() != nullptr; }, 10));
  EXPECT_EQ(hero.CarriedVariant(), 0);
  level.WaitForControl();

  level.Use("U");
  // The hint is chosen by the statue that the stand wants, not the one carried: the fox is variant
  // 0 and the owl 2.
  EXPECT_EQ(level.NextHint(), Hint::kWrongStatue + 2);
  level.Use("T");
  ASSERT_TRUE(level.RunUntil([&] { return level.Get<CMechanism>("T").IsActivated(); }, 10));
  ASSERT_TRUE(level.RunUntilAtRest());
  EXPECT_EQ(hero.CarriedVariant(), CPlayer::kNothingCarried);
  // The statue itself must have moved to the stand's cell, besides leaving the hero's hands.
  EXPECT_EQ(level.Get<CMechanismStatue>("S").Cell, level.Cell("T"));
}

TEST_P(Orders, AStatueIsHandedOverFaceToFaceAndBothHeroesComeToRest) {
  PartyLevel level(kGallery, GetParam());
  const CPlayer &giver = level.Hero(Hero::kAveran), &taker = level.Hero(Hero::kOru);
  level.Use("S");
  ASSERT_TRUE(level.RunUntil([&] { return giver.CarriedStatue() != nullptr; }, 10));
  level.WaitForControl();
  if (level.UsesPad()) {
    level.PushStickTowards(taker.Position());
    ASSERT_TRUE(level.RunUntil(
        [] { return Game::World().PadIndicator().GetTargetKind() == PadTargetKind::Hero; }, 5));
    // The target has to stay picked without a push, since the button comes half a second after the
    // stick is let go.
    level.SetStick(0, {});
    level.RunFor(0.5);
    level.PressPadButton(Tresk::PadKey::Y);
  } else {
    // The pointer's way of choosing a hero is skipped here; the order is given directly.
    Game::World().Players().GetOrder(Hero::kAveran)->GoToHero(Hero::kOru);
  }
  ASSERT_TRUE(level.RunUntil([&] { return taker.CarriedVariant() == 0; }, 10));
  EXPECT_EQ(giver.CarriedStatue(), nullptr);
  // Opposite forward vectors mean that the two look at each other.
  EXPECT_TRUE(IsNear(Forward(giver.Orientation()), -Forward(taker.Orientation()), 0.01f));
  // Both must settle, since either could be left waiting for the other once the statue has changed
  // hands.
  EXPECT_TRUE(level.RunUntil([&] { return giver.IsSettled() && taker.IsSettled(); }, 1));
}

TEST(Statues, OneOnAPlateIsSwappedForAnotherKind) {
  PartyLevel level(R"(
    ..........
    .1..S..P..
    .2.3......
  legend
    S statue fox
    P plate
    owl statue owl at=P)");
  const CPlayer& hero = level.CurrentHero();
  level.Use("S");
  ASSERT_TRUE(level.RunUntil([&] { return hero.CarriedStatue() != nullptr; }, 10));
  level.WaitForControl();
  level.Use("owl");
  // The owl is variant 2, so the hero now holds it, and the fox has to rest on the plate in its
  // place.
  ASSERT_TRUE(level.RunUntil([&] { return hero.CarriedVariant() == 2; }, 10));
  EXPECT_EQ(level.Get<CMechanismStatue>("S").Support(), StatueSupport::Plate);
}

TEST(Chests, TheHeroWaitsUntilOneIsOpen) {
  PartyLevel level(R"(
    .....C..
    .1......
    .2.3....
  legend
    C chest green)");
  level.Use("C");
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::UseMechanism));
  // The hero counts as busy while the chest opens; control returns after the green key, number 1,
  // is in hand.
  EXPECT_FALSE(level.Players().CurrentHeroIsFree());
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().HasKey(1); }, 20));
  EXPECT_TRUE(level.RunUntilAtRest());
}

// What the pointer picks of a chest is its box; a chest in a fog not yet lifted, or under a press held long
// enough to be a drag, is only ground, and the ground under its lid lies behind it.
TEST(Chests, OneUnderFogOrAHeldPressIsGroundAndTheWalkEndsBehindIt) {
  PartyLevel level(R"(
    ###########
    #....B....#
    #.........#
    #####+#####
    #.........#
    #....1....#
    #2.......3#
    ###########
  legend
    B chest blue
    mist fog at=B)");
  const auto& chest = level.Get<CMechanismChest>("B");
  const CPlayerOrder& order = level.CurrentHero().Order();
  // North is -z, so a smaller z than the chest's means behind it. The ASSERT inside leaves just
  // this lambda when it fails, and the case goes on.
  const auto expectWalkBehind = [&](const char* how) {
    EXPECT_EQ(order.Kind(), PlayerOrderKind::MoveTo) << how;
    EXPECT_EQ(order.Mechanism(), nullptr) << how;
    EXPECT_LT(order.TargetCell().z, chest.Cell.z) << how;
    ASSERT_TRUE(level.RunUntilAtRest()) << how;
    EXPECT_LT(level.CurrentHero().Cell().z, chest.Cell.z) << how;
    EXPECT_FALSE(chest.IsOpen() || chest.AnimState() == OpenState::Opening) << how;
  };

  ASSERT_TRUE(chest.IsInActiveFog());
  level.Click("B");
  expectWalkBehind("in fog");
  // The walk has lifted the fog, so in the next part the long press alone can turn the chest into
  // ground.
  EXPECT_FALSE(chest.IsInActiveFog());

  ASSERT_TRUE(level.WalkTo("1"));
  MovePointer(level.ScreenPoint("B"));
  // The pointer needs a step of its own over the chest before the button goes down.
  level.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  level.RunFor(0.3);
  SetKey(Tresk::Key::MouseLeft, false);
  level.Step(3);
  expectWalkBehind("held");

  ASSERT_TRUE(level.WalkTo("1"));
  // A short click from the same spot does reach the chest, which shows that the fog and the long
  // press caused the two earlier walks.
  level.Click("B");
  EXPECT_EQ(order.Mechanism(), &chest);
  EXPECT_TRUE(level.RunUntil([&] { return chest.IsOpen(); }, 20));
}

constexpr char kBridge[] = R"(
    ###########
    #.2..~....#
    #.1.aT.b..#
    #.3L.~....#
    #....~....#
    ###########
  legend
    L lever
    T platform line when=L)";

TEST_P(Orders, APlatformIsCrossedBothWays) {
  PartyLevel level(kBridge, GetParam());
  // T fills the one gap in the column of ~ that divides the level, so each of these walks has to
  // use the platform.
  EXPECT_TRUE(level.Go("b"));
  EXPECT_TRUE(level.Go("1"));
}

TEST(Platforms, TheStickLeadsOffADeckAtAnAngle) {
  PartyLevel level(R"(
    ###########
    #.2..~....#
    #.1..T....#
    #.3L.~..c.#
    #....~....#
    ###########
  legend
    L lever
    T platform line when=L)",
                   InputMode::Gamepad);
  // Onto the deck, and off it towards a place that does not lie straight ahead.
  ASSERT_TRUE(level.RunUntil(
      [&] {
        // The push is aimed anew in each step because its direction depends on where the hero is
        // by then. Passing the column of T means that he is well onto the deck.
        level.PushStickTowards(level.Spot("T"));
        return level.CurrentHero().Cell().x > level.Cell("T").x;
      },
      10));
  level.SetStick(0, {});
  ASSERT_TRUE(level.RunUntilAtRest());
  // He must still be on the deck when he stops, or the walk to c would not begin there.
  ASSERT_TRUE(IsPlatformCell(Game::World().Grid().GetCellFlags(level.CurrentHero().Cell())));
  EXPECT_TRUE(level.Go("c"));
}

TEST(Platforms, ARiderTakesNoOrdersAndARestoreTakesTheRiderOff) {
  PartyLevel level(kBridge);
  const CPlayer& hero = level.CurrentHero();
  ASSERT_TRUE(level.Go("T"));
  level.RunFor(2.5);
  // The chain sets the platform moving under a hero who already stands on it, without anyone
  // walking to the lever.
  Game::World().LevelCamera().StartActivationChain(level.Get<CMechanism>("L"), true);
  ASSERT_TRUE(level.RunUntilHeroIs(PlayerState::OnPlatform));
  level.Click("b");
  EXPECT_TRUE(hero.Order().Refused());

  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  level.RunFor(0.5);
  ASSERT_TRUE(level.Go("b"));
  // Exact equality shows that the visual follows the hero again and is no longer carried along
  // with the deck.
  EXPECT_EQ(hero.System().visual.GetPosition(), hero.Position());
}

TEST(Party, TheShoulderButtonsSwitchHeroesAndTheOneLeftBehindStops) {
  PartyLevel level(kHideoutYard, InputMode::Gamepad);
  level.PushStickTowards(level.Spot("b"));
  level.RunFor(0.3);
  // The neighbour must be read before the press, since the switch changes who is to the right.
  const int next = ReadHudInput({}).rightHero;
  level.PressPadButton(Tresk::PadKey::RightShoulder);
  level.SetStick(0, {});
  level.RunFor(1);
  ASSERT_NE(next, Hero::kAveran);
  EXPECT_EQ(level.Players().CurrentHeroIndex(), next);
  EXPECT_EQ(level.Hero(Hero::kAveran).State(), PlayerState::Idle);
  // A hero who waits marks the cell as taken; the one being played does not.
  EXPECT_TRUE(Game::World().Grid().GetCellFlags(level.Hero(Hero::kAveran).Cell()) & CellFlag::HeroPresent);
  EXPECT_FALSE(Game::World().Grid().GetCellFlags(level.CurrentHero().Cell()) & CellFlag::HeroPresent);
}

TEST(Party, ARayPicksAnyHeroButTheCurrentOne) {
  PartyLevel level(kHideoutYard);
  const auto pick = [&](const char* name) {
    // The ray falls straight down from 9 units above the spot, so it meets whoever stands there.
    // At 1 that is the current hero and at b nobody, and both give kNone.
    return level.Players().PickHeroByRay(level.Spot(name) + Vector3{0, 9, 0}, -Vector3::UnitY);
  };
  EXPECT_EQ(pick("3"), Hero::kVek);
  EXPECT_EQ(pick("1"), Hero::kNone);
  EXPECT_EQ(pick("b"), Hero::kNone);
}

TEST(PadIndicator, FadesInOverTheNearestMechanism) {
  PartyLevel level(kHideoutYard, InputMode::Gamepad);
  const CPadTargetIndicator& indicator = Game::World().PadIndicator();
  const CCommonGameObject& ring = *indicator.Indicator()->Object();
  EXPECT_FALSE(ring.IsShown());
  level.PushStickTowards(level.Spot("H"));
  ASSERT_TRUE(level.RunUntil([&] { return ring.IsShown(); }, 5));
  EXPECT_EQ(indicator.GetTargetKind(), PadTargetKind::Mechanism);
  // The run stopped on the step in which the ring appeared, so this distance is the range at which
  // a mechanism is picked.
  EXPECT_NEAR(Distance(level.CurrentHero().Position(), level.Spot("H")), 2, 0.1f);
  EXPECT_TRUE(IsNear(indicator.Indicator()->Position(), level.Position("H") + Vector3{0, 0.05f, 0}));
  level.Step(5);
  // The ring is about half faded in after five more steps, so this value depends on the length of
  // a step.
  EXPECT_NEAR(ring.GetColorScale().a, 0.5f, 0.01f);
}

}  // namespace
