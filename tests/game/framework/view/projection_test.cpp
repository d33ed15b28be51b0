/*
 * Checks the projection helpers with one camera placed so that every answer can be worked out by
 * hand. Screen points run from 0 to 1 with y downwards, and the same world point is sent to the
 * screen and back through different planes. Helpers that can lack an answer return an optional,
 * and the failing cases check that it is empty.
 */
#include "game/framework/view/projection.h"

#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "tests/support/near.h"

namespace {

using Testing::IsNear;
using Tresk::Matrix34;
using Tresk::Vector3;

/// At (1, 10, 2), looking straight down with -z at the top of the screen.
const Matrix34 kOverhead = Matrix34::FromAxes({1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 10, 2});

/// Sees 10 up and down, and 20 to each side, at a distance of 10.
ViewCamera Perspective(const Matrix34& transform) {
  return {Tresk::Camera().Init(1, 50, Tresk::HalfPi, 2).GetProjectionMatrix(), transform};
}

ViewCamera Orthographic(const Matrix34& transform) {
  Tresk::Camera camera{.orthographic = true,
                       .nearDist = 1,
                       .farDist = 50,
                       .right = 4,
                       .left = -4,
                       .bottom = -2,
                       .top = 2,
                       .projection = {}};
  return {camera.GetProjectionMatrix(), transform};
}

TEST(Projection, GoesBetweenTheScreenAndTheGround) {
  const ViewCamera camera = Perspective(kOverhead);
  // From the camera the point is 10 to the right, 5 up and 10 deep. Against half sizes of 20 and
  // 10 both are 0.5 from the centre, which gives x = 0.75 and, as y runs down, 0.25.
  const Tresk::Vector2 screen = ProjectWorldToScreen(camera, {11, 0, -3}).value();
  EXPECT_NEAR(screen.x, 0.75f, 1e-5f);
  EXPECT_NEAR(screen.y, 0.25f, 1e-5f);
  EXPECT_TRUE(IsNear(ScreenToPlaneY(camera, {0.75f, 0.25f}, 0).value(), {11, 0, -3}));
  EXPECT_TRUE(IsNear(ScreenToPlaneZ(camera, {0.75f, 0.25f}, -3).value(), {11, 0, -3}));
  // The last argument is the depth along the view, not the distance: 4 deep is 4 right, 2 up and 4
  // down from the camera.
  EXPECT_TRUE(IsNear(UnprojectScreenPoint(camera, {0.75f, 0.25f}, 4).value(), {5, 6, 0}));
  // A plane behind the camera is still met, by following the line backwards through the eye.
  EXPECT_TRUE(IsNear(ScreenToPlaneY(camera, {0.75f, 0.25f}, 20).value(), {-9, 20, 7})) << "behind the camera";
  EXPECT_TRUE(IsNear(ScreenToPlaneY(Orthographic(kOverhead), {0.75f, 0.25f}, -7).value(), {3, -7, 1}));

  // The order starts at the top left, then top right, with the bottom left last.
  const auto corners = ScreenCornersToPlaneY(camera, 0).value();
  EXPECT_TRUE(IsNear(corners[0], {-19, 0, -8}));
  EXPECT_TRUE(IsNear(corners[1], {21, 0, -8}));
  EXPECT_TRUE(IsNear(corners[3], {-19, 0, 12}));
}

// The depth is -10 here, and dividing by it as it stands would turn 0.75 into 0.25.
TEST(Projection, DoesNotMirrorAPointBehindTheCamera) {
  EXPECT_NEAR(ProjectWorldToScreen(Perspective(kOverhead), {11, 20, 2}).value().x, 0.75f, 1e-5f);
}

TEST(Projection, FailsWhereThereIsNoAnswer) {
  const ViewCamera camera = Perspective(kOverhead);
  // The point lies level with the camera, at depth 0, where the division has no result. The raw
  // form still returns a value.
  EXPECT_FALSE(ProjectWorldToScreen(camera, {5, 10, 2}));
  EXPECT_TRUE(ProjectWorldToScreen(camera, {5, 10, 2}, /*raw=*/true));
  // The plane goes through the camera itself. In the next check the view runs parallel to the
  // plane and never meets it.
  EXPECT_FALSE(ScreenCornersToPlaneY(camera, 10));
  EXPECT_FALSE(ScreenToPlaneY(Orthographic(Matrix34::Identity), {0.2f, 0.9f}, -1));

  ViewCamera singular = camera;
  // A zero scale in x makes the matrix impossible to invert.
  singular.projection.m[0][0] = 0;
  EXPECT_FALSE(ScreenToPlaneY(singular, {0.5f, 0.5f}, 0));
  EXPECT_FALSE(UnprojectScreenPoint(singular, {0.5f, 0.5f}, 1));
}

TEST(RayAndBox, GivesTheEntryInUnitsOfTheDirection) {
  struct Case {
    const char* what;
    Vector3 origin, direction;
    std::optional<float> t;
  };
  // The box spans 9 to 11 in x, -2 to 2 in y and -3 to 3 in z.
  const Tresk::Aabb box{{10, 0, 0}, {1, 2, 3}};
  // The result counts lengths of the direction, so 9 units at a direction of 2 give 4.5. In the
  // third case x enters at 1 but z only at 2, and the later one is the entry. Touching an edge or
  // starting on a face counts as a hit; starting inside does not.
  for (const Case& c : {
           Case{"head on", {0, 0, 0}, {2, 0, 0}, 4.5f},
           Case{"from above", {10, 7, 0}, {0, -1, 0}, 5.0f},
           Case{"past one face's plane into another", {8, 0, -7}, {1, 0, 2}, 2.0f},
           Case{"along an edge", {0, 2, 3}, {1, 0, 0}, 9.0f},
           Case{"from a face inwards", {9, 0, 0}, {1, 0, 0}, 0.0f},
           Case{"from inside", {10, 0, 0}, {1, 0, 0}, std::nullopt},
           Case{"away", {0, 0, 0}, {-1, 0, 0}, std::nullopt},
           Case{"beside", {0, 2.1f, 0}, {1, 0, 0}, std::nullopt},
       }) {
    EXPECT_EQ(RayIntersectAabb(box, c.origin, c.direction), c.t) << c.what;
  }
}

}  // namespace
