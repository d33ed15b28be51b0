/*
 * Plays small levels through simulated mouse and pad input and checks the order that the current
 * hero ends up with, where he goes and what the camera does. Input set by a test takes effect when
 * the level is stepped, so each test sets it, runs some frames and then looks. Levels use the
 * mouse unless they are prepared with ChoosePad.
 */
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/pointer_ray.h"
#include "tests/game/framework/play/play_fixture.h"

namespace {

using namespace Testing;
using Tresk::Vector2;
using Tresk::Vector3;

constexpr size_t kMoveStick = 0;
constexpr size_t kCameraStick = 1;

const CPlayerOrder& Order() { return TestLevel::CurrentHero().Order(); }

// Passed as a level's prepare step, so that the profile is in place for the start. The walk delay
// is fixed at 0.3 s because the tests wait 0.25 s to be short of it and 0.4 s to be past it.
void ChoosePad(TestGame& game) {
  Profile profile;
  profile.options.inputMode = InputMode::Gamepad;
  game.WriteProfile(profile);
  game.SetTunable("Player_Gamepad_Delay_Walk", 0.3f);
}

TEST(PointerOrders, AClickSendsTheHeroAndTheCameraFollows) {
  TestLevel level(kLongHall);
  // Taken before the click; once the hero has arrived, the camera must stand at the same offset
  // from him again.
  const Vector3 cameraOffset = Game::Camera().CurrentView().pose.position - level.CurrentHero().Position();
  level.Click("e");
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::MoveTo);
  EXPECT_EQ(Order().TargetCell(), level.Cell("e"));
  ASSERT_TRUE(level.RunUntil([] { return Order().Kind() == PlayerOrderKind::None; }, 10));
  EXPECT_TRUE(IsNear(Game::Camera().CurrentView().pose.position - level.CurrentHero().Position(),
                     cameraOffset, 1e-3f));
}

TEST(PointerOrders, AHeldPressIsFollowedAndFinishedOnRelease) {
  TestLevel level(kLongHall);
  MovePointer(level.ScreenPoint("e"));
  level.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  // After 0.1 s the press could still become a click, so there is no order yet; after 0.6 s in all
  // it is a drag, and the hero follows the pointer.
  level.RunFor(0.1);
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::None);
  level.RunFor(0.5);
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::Follow);

  SetKey(Tresk::Key::MouseLeft, false);
  level.Step(3);
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::MoveTo);
  // The pointer rests on one point of the screen while the camera moves with the hero, so the goal
  // at release lies further along than the spot first pressed.
  const Vector3 goal = Order().Destination();
  EXPECT_GT(goal.x, level.Spot("e").x) << "the ground has moved on under the pointer";
  EXPECT_TRUE(level.RunUntil([&] { return Distance(level.CurrentHero().Position(), goal) < 0.3f; }, 10));
}

// Whatever its length, a press on the ground sends the hero there: as a click, as a drag, or as a press that
// became too long for a click only in the frame of its release.
TEST(PointerOrders, EveryPressOnTheGroundSendsTheHero) {
  TestLevel level(kLongHall);
  CPlayer& hero = level.CurrentHero();
  for (int frames = 1; frames <= 16; ++frames) {
    // Each round has to start from rest: an order left from the last press could carry the hero to
    // the point and hide a press that did nothing.
    ASSERT_TRUE(
        level.RunUntil([&] { return Order().Kind() == PlayerOrderKind::None && hero.IsSettled(); }, 5));
    hero.PlaceAt(level.Spot("1"), hero.Orientation());
    // Gives the camera time to come back to the hero, because the screen point of e is worked out
    // from the view on the next line.
    level.RunFor(0.5);
    MovePointer(level.ScreenPoint("e"));
    level.Step();
    SetKey(Tresk::Key::MouseLeft, true);
    level.Step(frames);
    SetKey(Tresk::Key::MouseLeft, false);
    level.Step();
    EXPECT_TRUE(level.RunUntil([&] { return Distance(hero.Position(), level.Spot("e")) < 0.3f; }, 5))
        << "a press of " << frames << " frames left the hero at "
        << Distance(hero.Position(), level.Spot("e")) << " from the point";
  }
}

TEST(PointerOrders, AClickOnTheSkyIsNoOrder) {
  // The changed camera angle brings the sky into view at the clicked point, so there is no ground
  // to send the hero to.
  TestLevel level(kLongHall,
                  {.prepare = [](TestGame& game) { game.SetTunable("Cam_IngamePlay_Angle_V", -3); }});
  level.Click({0.5f, 0.25f});
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::None);
}

TEST(PointerOrders, AClickOnAGuardIsRefusedToAllButVek) {
  // The first hero is fixed when a level starts, hence a new level for each. Both heroes get the
  // same kind of order; they differ in whether it is refused.
  for (const int hero : {Hero::kAveran, Hero::kVek}) {
    TestLevel level(R"(
      ##########
      #.1.3..G.#
      #.2......#
      ##########
    legend
      G guard key=red face=east)",
                    {.firstHero = hero});
    MovePointer(level.ScreenPoint("G"));
    level.Step();
    TapKey(Tresk::Key::MouseLeft);
    // Stops in the first frame that has the order, so the refusal is checked as it is given and
    // not after a walk to the guard.
    ASSERT_TRUE(level.RunUntil([] { return Order().Kind() == PlayerOrderKind::SendBird; }, 1)) << hero;
    EXPECT_EQ(Order().Refused() && Order().FeedbackCode() == CPlayerOrder::kNoHint, hero == Hero::kAveran);
  }
}

TEST(PointerOrders, AStatueCanBeDroppedOnAHeroAPlateOrItsOwnStand) {
  TestLevel level(R"(
    ###########
    #.F..O..P.#
    #.........#
    #.2..1.s.e#
    #3........#
    ###########
  legend
    s statue fox
    F stand fox
    O stand owl
    P plate)");
  // The screen point is worked out anew at each call, since the camera moves along when the hero
  // fetches the statue.
  const auto accepts = [&](std::string_view name) {
    return Manager().PickUnderPointer(level.ScreenPoint(name));
  };
  EXPECT_FALSE(accepts("P")) << "nothing is carried yet";
  level.Click("s");
  ASSERT_TRUE(level.RunUntil([&] { return level.CurrentHero().CarriedStatue() != nullptr; }, 10));
  for (const char* name : {"2", "F", "P"}) EXPECT_TRUE(accepts(name)) << name;
  // The carrier himself, a stand for another statue and bare floor do not take it.
  for (const char* name : {"1", "O", "e"}) EXPECT_FALSE(accepts(name)) << name;
}

TEST(PadOrders, TheActionButtonOverridesTheHeldStick) {
  TestLevel level(R"(
    ####D####
    #.......#
    #...1L..#
    #2.....3#
    #########
  legend
    L lever
    D door when=L)",
                  {.prepare = ChoosePad});
  // The stick points left, away from the lever, and is held to the end. The lever can thus be
  // reached only if the button's order wins, and Follow can return without any new input once that
  // order is done.
  level.SetStick(kMoveStick, {-0.4f, 0});
  level.RunFor(0.4);
  ASSERT_EQ(Order().Kind(), PlayerOrderKind::Follow);
  level.PressPadButton(Tresk::PadKey::A);
  EXPECT_TRUE(level.RunUntil([&] { return level.Get<CMechanism>("D").IsOn(); }, 10));
  EXPECT_TRUE(level.RunUntil([] { return Order().Kind() == PlayerOrderKind::Follow; }, 10));
}

TEST(PadOrders, TheStickWalksAfterADelayRunsAtOnceAndStopsWhenLetGo) {
  TestLevel level(kLongHall, {.prepare = ChoosePad});
  const Vector3 start = level.CurrentHero().Position();
  // A deflection of 0.4 is in the walking range. After 0.25 s the delay of 0.3 s is not over;
  // after 1.5 s in all the hero has been walking for a while.
  level.SetStick(kMoveStick, {0, 0.4f});
  level.RunFor(0.25);
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::None);
  level.RunFor(1.25);
  EXPECT_EQ(Order().GetSpeedMode(), SpeedMode::Walk);
  EXPECT_LT(level.CurrentHero().Position().z, start.z - 0.3f) << "up the screen";

  level.SetStick(kMoveStick, {});
  level.RunFor(0.1);
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::None);
  // The hero stands still again, so this run starts from rest, and two frames are far less than
  // the delay that a walk would wait for.
  level.SetStick(kMoveStick, {1, 0});
  level.Step(2);
  EXPECT_EQ(Order().GetSpeedMode(), SpeedMode::Run);
  level.RunFor(1);
  EXPECT_GT(level.CurrentHero().Position().x, start.x + 1);
}

TEST(FreeLook, TheMouseDragsTheGroundAlongAndLeavingCuts) {
  TestLevel level(kLongHall);
  const Vector3 playCamera = Game::Camera().CurrentView().pose.position;
  Manager().SetFreeLook(true);
  EXPECT_TRUE(Game::Camera().IsBlending());
  // Lets the blend end; while the camera still moves, the ground under a screen point changes by
  // itself.
  level.RunFor(1);

  const Vector2 from{0.7f, 0.5f}, to{0.4f, 0.45f};
  // Dragging must keep this piece of ground under the pointer, from the press at one point to the
  // release at the other.
  const Vector3 grabbed = PointerRay::Through(from)->ground;
  level.Drag(from, to);
  EXPECT_TRUE(IsNear(PointerRay::Through(to)->ground, grabbed, 0.05f));
  EXPECT_EQ(Order().Kind(), PlayerOrderKind::None);

  Manager().SetFreeLook(false);
  // One frame is enough to be back at the play camera, which shows a cut and not a blend.
  level.Step();
  EXPECT_TRUE(IsNear(Game::Camera().CurrentView().pose.position, playCamera));
}

TEST(FreeLook, TheStickPansToTheZonesBorderAndSlidesAlongIt) {
  TestLevel level(kLongHall, {.prepare = ChoosePad});
  const auto focus = [&] { return level.CurrentHero().Position() + Manager().FreeLookOffset(); };
  // A point far north of the hall, which the clamp below changes in place into the one on the
  // zone's border.
  Vector3 northBorder = level.Spot("1") - Vector3{0, 0, 100};
  ASSERT_TRUE(Manager().ClampToCameraZone(northBorder));

  level.SetStick(kCameraStick, {0, 1});
  level.RunFor(2);
  ASSERT_EQ(Manager().State(), InLevelState::FreeLook);
  EXPECT_TRUE(IsNear(focus(), northBorder, 0.01f));
  // The northward half of the push is stopped by the border, but the eastward half must still move
  // the view.
  level.SetStick(kCameraStick, {0.6f, 0.6f});
  level.RunFor(0.5);
  EXPECT_NEAR(focus().z, northBorder.z, 0.01f);
  EXPECT_GT(focus().x, northBorder.x + 2);

  // Let go first, as a deflected camera stick asks for free look again.
  level.SetStick(kCameraStick, {});
  level.PressPadButton(Tresk::PadKey::B);
  EXPECT_EQ(Manager().State(), InLevelState::Play);
}

}  // namespace
