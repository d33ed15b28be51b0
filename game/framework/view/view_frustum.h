#pragma once

#include <array>

#include "engine/core/math/matrix.h"
#include "engine/core/math/shapes.h"
#include "engine/scene/camera.h"

/// What a perspective camera can see: the space between its near and far planes inside its four sides.
class ViewFrustum {
 public:
  /// `cameraToWorld` looks down its own -z.
  ViewFrustum(const Tresk::Matrix34& cameraToWorld, const Tresk::Camera& camera);

  /// Whether any part of the box may lie inside. It errs on the side of inside, by `margin` at least.
  bool MayContain(const Tresk::Aabb& box, float margin) const;

 private:
  /// Each keeps the seen side where n·(x - eye) + d > 0.
  struct Plane {
    Tresk::Vector3 normal;
    float offset = 0;
  };

  Tresk::Vector3 eye_;
  std::array<Plane, 6> planes_{};
  int planeCount_ = 0;
};
