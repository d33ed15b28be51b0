/*
 * Keeps the world, view and projection matrices and computes their products and inverses on first
 * use. Each setter marks in stale_ the results that depend on its input. A getter recomputes its
 * own result only if it is marked, and calls other getters for intermediate products, so a change
 * to an input has to go through its setter.
 */
#include "engine/graphics/material/shader_matrix_cache.h"

#include "engine/graphics/material/light_block.h"

namespace Tresk {
namespace {

/// A flattened matrix has no inverse, but its adjugate still turns normals the right way.
Matrix34 InverseOrAdjugate(const Matrix34& matrix) {
  if (const std::optional<Matrix34> inverse = Inverse(matrix)) return *inverse;

  Matrix34 adjugate;
  for (size_t row = 0; row < 3; ++row) {
    // Each row is the cross product of the other two columns, which equals the inverse times the
    // determinant. For a scale of 2, 3, 0 the first two rows are zero and the third is (0, 0, 6):
    // a normal along z keeps its direction but not its length.
    const Vector3 cofactors = Cross(matrix.Column((row + 1) % 3), matrix.Column((row + 2) % 3));
    for (size_t column = 0; column < 3; ++column) adjugate.m[row][column] = cofactors[column];
    adjugate.m[row][3] = -Dot(cofactors, matrix.Translation());
  }
  return adjugate;
}

}  // namespace

void ShaderMatrixCache::Reset() {
  stale_ = kAllDerived;
  lights = nullptr;
  shadowMap = nullptr;
  shadowMapMask = nullptr;
}

void ShaderMatrixCache::SetWorld(const Matrix34& world) {
  world_ = world;
  stale_ |= kWorldView | kWorldViewProjection | kInverseWorld | kInverseWorldView;
}

void ShaderMatrixCache::SetView(const Matrix34& view) {
  view_ = view;
  // Of the derived matrices, the inverse world is the one that does not depend on the view.
  stale_ |= kAllDerived & ~kInverseWorld;
}

void ShaderMatrixCache::SetProjection(const Matrix44& projection) {
  projection_ = projection;
  stale_ |= kViewProjection | kWorldViewProjection | kInverseViewProjection;
}

const Matrix34& ShaderMatrixCache::GetWorldView() {
  if (TakeStale(kWorldView)) worldView_ = view_ * world_;
  return worldView_;
}

const Matrix44& ShaderMatrixCache::GetViewProjection() {
  if (TakeStale(kViewProjection)) viewProjection_ = projection_ * ToMatrix44(view_);
  return viewProjection_;
}

const Matrix44& ShaderMatrixCache::GetWorldViewProjection() {
  if (TakeStale(kWorldViewProjection)) worldViewProjection_ = projection_ * ToMatrix44(GetWorldView());
  return worldViewProjection_;
}

const Matrix34& ShaderMatrixCache::GetInverseWorld() {
  if (TakeStale(kInverseWorld)) inverseWorld_ = InverseOrAdjugate(world_);
  return inverseWorld_;
}

const Matrix34& ShaderMatrixCache::GetInverseView() {
  // This shortcut holds only for a view made of rotation and translation, without scale.
  if (TakeStale(kInverseView)) inverseView_ = RigidInverse(view_);
  return inverseView_;
}

const Matrix34& ShaderMatrixCache::GetInverseWorldView() {
  if (TakeStale(kInverseWorldView)) inverseWorldView_ = InverseOrAdjugate(GetWorldView());
  return inverseWorldView_;
}

const Matrix44& ShaderMatrixCache::GetInverseViewProjection() {
  if (TakeStale(kInverseViewProjection)) {
    // If the product has no inverse, the previous result stays. Its bit is already cleared, so
    // there is no new attempt until something marks it stale again.
    inverseViewProjection_ = Inverse(GetViewProjection()).value_or(inverseViewProjection_);
  }
  return inverseViewProjection_;
}

uint32_t ShaderMatrixCache::GetLightCount() const { return lights ? lights->lightCount : 0; }

bool ShaderMatrixCache::TakeStale(Derived matrix) {
  const bool stale = (stale_ & matrix) != 0;
  // Once the bit is cleared, the caller must recompute the matrix at once, or the old one would
  // pass as current.
  stale_ &= ~matrix;
  return stale;
}

}  // namespace Tresk
