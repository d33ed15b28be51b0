/*
 * Compares the matrices that a ShaderMatrixCache derives from world, view and projection with the
 * same points taken through plain transforms, then tries matrices that cannot be inverted.
 */
#include "engine/graphics/material/shader_matrix_cache.h"

#include <gtest/gtest.h>

#include "tests/support/near.h"

namespace Tresk {
namespace {

using Testing::IsNear;

// Drops w without dividing by it, which is enough here because the projections used are plain
// scalings and leave w at 1.
Vector3 Apply(const Matrix44& matrix, const Vector3& p) { return (matrix * Vector4{p.x, p.y, p.z, 1}).Xyz(); }
Matrix44 Scaling(float factor) { return ToMatrix44(ToMatrix34({.scale = {factor, factor, factor}})); }

TEST(ShaderMatrixCache, DerivedMatricesFollowEachOfTheirSources) {
  ShaderMatrixCache cache;
  Transform world;
  Transform view;
  float zoom = 1;
  // Reads all the derived matrices after every change. That fills the cache before the next source
  // is set, so a setter that forgot to invalidate one would show up as a stale result.
  const auto expectFresh = [&] {
    const Vector3 local{1, 2, 3};
    const Vector3 inWorld = TransformPoint(world, local);
    const Vector3 inView = TransformPoint(view, inWorld);
    EXPECT_TRUE(IsNear(TransformPoint(cache.GetWorldView(), local), inView));
    EXPECT_TRUE(IsNear(Apply(cache.GetViewProjection(), inWorld), inView * zoom));
    EXPECT_TRUE(IsNear(Apply(cache.GetWorldViewProjection(), local), inView * zoom));
    EXPECT_TRUE(IsNear(TransformPoint(cache.GetInverseWorld(), inWorld), local));
    EXPECT_TRUE(IsNear(TransformPoint(cache.GetInverseView(), inView), inWorld));
    EXPECT_TRUE(IsNear(TransformPoint(cache.GetInverseWorldView(), inView), local));
    EXPECT_TRUE(IsNear(Apply(cache.GetInverseViewProjection(), inView * zoom), inWorld));
  };
  expectFresh();

  world = {{4, 5, 6}, Quaternion::FromAxisAngle(Vector3::UnitX, 1), {1, 2, 3}};
  cache.SetWorld(ToMatrix34(world));
  expectFresh();

  view = {{-1, 0, 7}, Quaternion::FromAxisAngle(Vector3::UnitY, 2)};
  cache.SetView(ToMatrix34(view));
  expectFresh();

  zoom = 4;
  cache.SetProjection(Scaling(zoom));
  expectFresh();
}

TEST(ShaderMatrixCache, CopesWithMatricesThatHaveNoInverse) {
  ShaderMatrixCache cache;
  cache.SetWorld(ToMatrix34({.position = {0, 1, 0}, .scale = {2, 0, 3}}));
  // The inverse comes without division by the determinant, which is 0 here: the y scale becomes 2
  // * 3 = 6 and the y offset -6 * 1.
  EXPECT_EQ(cache.GetInverseWorld(), (Matrix34{{{0, 0, 0, 0}, {0, 6, 0, -6}, {0, 0, 0, 0}}}));

  cache.SetProjection(Scaling(2));
  EXPECT_EQ(cache.GetInverseViewProjection(), Scaling(0.5f));
  cache.SetProjection(Scaling(0));
  // A projection of zeros has no inverse, so the last good one, that of the scale by 2, is kept.
  EXPECT_EQ(cache.GetInverseViewProjection(), Scaling(0.5f));
}

}  // namespace
}  // namespace Tresk
