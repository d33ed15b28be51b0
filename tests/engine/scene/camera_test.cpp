/*
 * Projects points at the corners of a camera's view volume and checks that they land on the
 * corners of the clip cube, where x, y and z run from -1 to 1. It also pins the matrix values used
 * when no far plane is set.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <numbers>

#include "tests/support/near.h"

namespace Tresk {
namespace {

using Testing::IsNear;
constexpr float kRightAngle = std::numbers::pi_v<float> / 2;

Vector3 Project(Camera& camera, const Vector3& point) {
  const Vector4 clip = camera.GetProjectionMatrix() * Vector4{point.x, point.y, point.z, 1};
  return Vector3{clip.x, clip.y, clip.z} / clip.w;
}

TEST(Camera, PerspectiveMapsItsFrustumToTheClipCube) {
  Camera camera;
  // The right angle is the vertical one, so half the height equals the distance, and the aspect of
  // 2 doubles it sideways: (2, 1) at distance 1, (20, 10) at 10.
  camera.Init(1, 10, kRightAngle, 2);
  EXPECT_TRUE(IsNear(Project(camera, {2, 1, -1}), {1, 1, -1}));
  EXPECT_TRUE(IsNear(Project(camera, {-20, -10, -10}), {-1, -1, 1}));
  EXPECT_NEAR(std::tan(camera.fovX / 2), 2, 1e-5);
  EXPECT_FLOAT_EQ(camera.left, -2);
}

TEST(Camera, OrthographicMapsItsBoxToTheClipCube) {
  Camera camera{
      .orthographic = true, .nearDist = 1, .farDist = 5, .right = 6, .left = 2, .bottom = -1, .top = 7};
  EXPECT_TRUE(IsNear(Project(camera, {6, 7, -1}), {1, 1, -1}));
  EXPECT_TRUE(IsNear(Project(camera, {2, -1, -5}), {-1, -1, 1}));
}

TEST(Camera, WithoutAFarPlaneKeepsDistantPointsInside) {
  Camera camera;
  camera.Init(1, 0, kRightAngle, 1);
  EXPECT_NEAR(Project(camera, {0, 0, -1}).z, -1, 1e-6);
  EXPECT_LT(Project(camera, {0, 0, -1e30f}).z, 1);
  EXPECT_EQ(std::bit_cast<uint32_t>(camera.projection.m[2][2]), 0xBF7FFF58);

  camera.orthographic = camera.dirty = true;
  EXPECT_EQ(std::bit_cast<uint32_t>(camera.GetProjectionMatrix().m[2][3]), 0xBF800054);
  EXPECT_EQ(camera.projection.m[3][2], 0);
}

}  // namespace
}  // namespace Tresk
