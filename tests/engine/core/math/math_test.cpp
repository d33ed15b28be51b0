/*
 * Checks transforms, matrices, rotations, the seeded random generator and bounded text formatting,
 * against fixed values or a second route to the same result.
 */
#include <gtest/gtest.h>

#include "engine/core/math/game_random.h"
#include "engine/core/math/matrix.h"
#include "engine/core/text_format.h"
#include "tests/support/near.h"

namespace Tresk {
namespace {

using Testing::IsNear;

const Transform kPose{{1, 2, 3}, Quaternion::FromAxisAngle(Vector3::UnitY, HalfPi), {2, 2, 2}};

TEST(Math, ATransformAndItsMatrixScaleThenTurnThenMove) {
  // The point (0, 0, 1) scales to (0, 0, 2), turns about y to (2, 0, 0) and moves to (3, 2, 3).
  // Applying the pose again gives (7, 6, -3).
  EXPECT_TRUE(IsNear(TransformPoint(kPose, Vector3::UnitZ), {3, 2, 3}));
  EXPECT_TRUE(IsNear(TransformPoint(ToMatrix34(kPose), Vector3::UnitZ), {3, 2, 3}));
  EXPECT_TRUE(IsNear(TransformPoint(ToMatrix34(kPose) * ToMatrix34(kPose), Vector3::UnitZ), {7, 6, -3}));
}

TEST(Math, InversesUndoAndSingularMatricesHaveNone) {
  const Matrix34 matrix = ToMatrix34(kPose);
  EXPECT_TRUE(IsNear(TransformPoint(*Inverse(matrix), {3, 2, 3}), Vector3::UnitZ));
  EXPECT_TRUE(IsNear((*Inverse(ToMatrix44(matrix)) * Vector4{3, 2, 3, 1}).Xyz(), Vector3::UnitZ));
  // Without height the determinant is zero, so Inverse returns nothing.
  const Matrix34 flat = ToMatrix34({.scale = {1, 0, 1}});
  EXPECT_FALSE(Inverse(flat));
  EXPECT_FALSE(Inverse(ToMatrix44(flat)));
}

TEST(Math, RotationsSurviveTheirMatrixUpToAHalfTurn) {
  for (const Vector3& axis :
       {Vector3::UnitX, Vector3::UnitY, Vector3::UnitZ, Normalized(Vector3{1, -2, 3})}) {
    for (const float angle : {0.0f, 1.0f, 2.8f, Pi}) {
      const Quaternion rotation = Quaternion::FromAxisAngle(axis, angle);
      // A quaternion and its negative are the same rotation, hence the absolute value. Near a half
      // turn w goes to zero, where a conversion that divides by it would lose accuracy.
      EXPECT_NEAR(AbsF(Dot(MatrixToQuaternion(ToMatrix34({.rotation = rotation})), rotation)), 1, 1e-5);
    }
  }
}

TEST(Math, SlerpTakesTheShorterArcAtASteadySpeed) {
  // The factor -1 keeps the rotation but flips its signs, so the blend has to flip them back. A
  // quarter of 120 degrees is 30.
  const Quaternion farSide = Quaternion::FromAxisAngle(Vector3::UnitY, 120 * DegToRad) * -1;
  EXPECT_TRUE(IsNear(Rotate(QuaternionSlerp({}, farSide, 0.25f), Vector3::UnitZ), {0.5f, 0, 0.8660254f}));
}

TEST(GameRandom, RepeatsItsKnownSequence) {
  GameRandom random{0x08765432, 0};
  EXPECT_NEAR(RandomFloat01(random), 0.569149, 1e-6);
  RandomFloat01(random);
  RandomFloat01(random);
  EXPECT_EQ(random.state, 1676829134u);
}

TEST(GameRandom, AnIndexStaysInRangeWhenTheStepGivesExactlyOne) {
  const GameRandom aboutToGiveOne{0x13579BDF, 0};
  GameRandom random = aboutToGiveOne;
  ASSERT_EQ(RandomFloat01(random), 1.0f);
  random = aboutToGiveOne;
  // A draw of 1.0 times 5 would be index 5, one past the end, so the result is held at 4.
  EXPECT_EQ(RandomIndex(random, 5), 4);
}

TEST(FormatString, CutsToTheBuffer) {
  char buffer[8];
  // Seven characters and the terminator fill the buffer. The result counts what was written, not
  // the twelve characters of the full text.
  EXPECT_EQ(FormatString(buffer, "%s-%d", "level", 123456), 7);
  EXPECT_STREQ(buffer, "level-1");
}

}  // namespace
}  // namespace Tresk
