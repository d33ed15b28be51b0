/*
 * Checks the camera from its tunable presets through blending to the two shapes used for culling.
 * Presets are tuned before the game runs, since the camera takes its distance, angles and field of
 * view from them. The tests then change preset or clock speed, let frames pass, and read the
 * result from the game's view. The cone and frustum tests need no game and use spheres and boxes
 * placed just inside and just outside the limits.
 */
#include <gtest/gtest.h>

#include "engine/graphics/pipeline/render_view.h"
#include "game/framework/play/pointer_ray.h"
#include "game/framework/services/timer_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/projection.h"
#include "game/framework/view/view_cone.h"
#include "game/framework/view/view_frustum.h"
#include "tests/support/near.h"
#include "tests/support/test_game.h"

namespace {

using Testing::IsNear;
using Testing::TestGame;
using Tresk::DegToRad;
using Tresk::Vector3;

/// The camera stands `distance` from the origin, and looks at it.
void TunePreset(TestGame& game, const std::string& name, float distance, float yaw, float pitch) {
  const std::pair<const char*, float> values[] = {{"Pos_X", 0},     {"Pos_Y", 0},       {"Pos_Z", distance},
                                                  {"Angle_H", yaw}, {"Angle_V", pitch}, {"FoV_16_9", 30},
                                                  {"FoV_4_3", 40}};
  for (const auto& [key, value] : values) game.SetTunable("Cam_Ingame" + name + "_" + key, value);
}

Vector3 CameraPosition() { return Game::View().transform.Translation(); }

TEST(Camera, OrbitsItsFocusAndSuitsItsFieldOfViewToTheScreen) {
  TestGame game({.windowSize = {1280, 800}});
  TunePreset(game, "Play", 20, 90, -30);
  game.Step();
  // At distance 20 and 30 degrees down, the height is 20 * sin 30 = 10 and the rest, 17.3205, lies
  // along x because of the yaw of 90.
  EXPECT_TRUE(IsNear(CameraPosition(), {17.3205f, 10, 0}, 1e-3f));
  EXPECT_TRUE(IsNear(PointerRay::Through({0.5f, 0.5f})->ground, {}, 1e-3f));
  // 1280 by 800 is 1.6, which lies 0.6 of the way from 4:3 to 16:9, so the angle is 40 - 0.6 * 10
  // = 34.
  EXPECT_NEAR(Game::View().camera.fovY, 34 * DegToRad, 1e-5f);
  // The camera looks along -x, so 2 upwards becomes -2 in x and 1 to the right becomes -1 in z.
  EXPECT_TRUE(IsNear(Game::Camera().CurrentView().GroundDirection({1, 2}), {-2, 0, -1}));
}

TEST(Camera, APointerAboveTheHorizonHasNoRay) {
  TestGame game;
  TunePreset(game, "Play", 20, 0, -5);
  game.Step();
  // Screen y grows downwards, so 0.9 is near the bottom and meets the ground, while 0.1 looks
  // above the horizon.
  EXPECT_TRUE(PointerRay::Through({0.5f, 0.9f}));
  EXPECT_FALSE(PointerRay::Through({0.5f, 0.1f}));
}

class CameraBlend : public testing::Test {
 protected:
  void SetUp() override {
    TunePreset(game_, "Play", 20, 0, 0);
    TunePreset(game_, "Zoom", 10, 0, 0);
    game_.SetTunable("Cam_Interp_Duration", 2);
    game_.RunToMenus();
  }

  TestGame game_;
};

TEST_F(CameraBlend, EasesOnTheGameClock) {
  Game::Camera().SetPreset(CameraPreset::Zoom, CCameraManager::kDefaultBlend);
  game_.RunFor(0.5);
  // A quarter of the 2 seconds has passed, and the easing gives (1 - cos 45°) / 2 = 0.146447 of
  // the way.
  EXPECT_NEAR(CameraPosition().z, 20 - 10 * 0.146447f, 1e-2f);

  // Asking again for the preset already under way must not cut, even with a time of 0. The second
  // at clock speed 0 does not count either, so the next half second ends at the midpoint, 15.
  Game::Camera().SetPreset(CameraPreset::Zoom, 0);
  Game::Timer().SetSpeed(TimerClock::Game, 0);
  game_.RunFor(1);
  Game::Timer().SetSpeed(TimerClock::Game, 1);
  game_.RunFor(0.5);
  EXPECT_NEAR(CameraPosition().z, 15, 1e-2f);

  game_.RunFor(1.05);
  EXPECT_FALSE(Game::Camera().IsBlending());
  EXPECT_EQ(CameraPosition().z, 10);
}

TEST_F(CameraBlend, TurnsBackFromWhereItIs) {
  Game::Camera().SetPreset(CameraPreset::Zoom, 1);
  game_.RunFor(0.5);
  Game::Camera().SetPreset(CameraPreset::Play, 1);
  game_.RunFor(0.5);
  // The first blend had reached 15, and half of the way back to 20 is 17.5.
  EXPECT_NEAR(CameraPosition().z, 17.5f, 1e-2f);
}

TEST_F(CameraBlend, CutsWithoutATimeAndToAnotherProjection) {
  Game::Camera().SetPreset(CameraPreset::Zoom, 0);
  game_.Step();
  EXPECT_EQ(CameraPosition().z, 10);

  // Top is orthographic, and the view jumps there at once despite the 5 seconds.
  Game::Camera().SetPreset(CameraPreset::Top, 5);
  game_.Step();
  EXPECT_TRUE(IsNear(CameraPosition(), {0, 50, 0}));
  EXPECT_TRUE(Game::View().camera.orthographic);
  EXPECT_NEAR(ProjectWorldToScreen(Game::View(), {0, 0, -0.5f})->y, 0.25f, 1e-4f);
}

// The angle is measured from the axis to the side. At depth 10 the side is at x = 10, so a centre
// at 11.4 is 1.4 * cos 45° = 0.99 away and touches with radius 1, while 11.5 gives 1.06. Behind
// the tip only the distance to the tip counts, and the mirrored cone is not part of it.
TEST(ViewCone, HoldsEverySphereThatTouchesIt) {
  const ViewCone cone({0, 0, 0}, {0, 0, -1}, 45 * DegToRad);
  const std::pair<Tresk::Sphere, bool> cases[] = {
      {{{0, 0, -10}, 0}, true},  {{{11.4f, 0, -10}, 1}, true}, {{{11.5f, 0, -10}, 1}, false},
      {{{0, 0, 0.9f}, 1}, true}, {{{0, 0, 1.2f}, 1}, false},   {{{0, 0, 10}, 1}, false},
  };
  for (const auto& [sphere, inside] : cases)
    EXPECT_EQ(cone.SphereInCone(sphere), inside) << sphere.center.x << ", " << sphere.center.z;
}

TEST(ViewFrustum, HoldsEveryBoxThatTouchesItAndNoBoxOnlyItsSphereWouldReach) {
  // Ten units ahead it sees x from -20 to 20 and y from -10 to 10.
  const ViewFrustum frustum({}, Tresk::Camera().Init(1, 100, 90 * DegToRad, 2));
  // Boxes are a centre and half sizes. The one at x = 22.5 reaches back to depth 11, where the
  // view is 22 wide to that side, so its edge at 21.5 is inside; at 23.5 the edge is 22.5 and
  // outside.
  const struct {
    Tresk::Aabb box;
    bool inside;
  } cases[] = {
      {{{0, 0, -10}, {1, 1, 1}}, true},
      {{{22.5f, 0, -10}, {1, 1, 1}}, true},
      {{{23.5f, 0, -10}, {1, 1, 1}}, false},
      {{{0, 0, 5}, {1, 1, 1}}, false},
      {{{0, 0, -100.5f}, {1, 1, 1}}, true},
      {{{0, 0, -102}, {1, 1, 1}}, false},
      {{{0, 0, -0.2f}, {0.5f, 0.5f, 0.5f}}, false},
      // A deep cliff below the view, whose sphere would reach well into it.
      {{{0, -30, -10}, {15, 15, 0.1f}}, false},
  };
  for (const auto& [box, inside] : cases)
    EXPECT_EQ(frustum.MayContain(box, 0), inside)
        << box.center.x << ", " << box.center.y << ", " << box.center.z;
  // The margin of 0.6 lets in the box that was just refused, which lies about 0.22 from the side
  // plane.
  EXPECT_TRUE(frustum.MayContain({{23.5f, 0, -10}, {1, 1, 1}}, 0.6f));
}

}  // namespace
