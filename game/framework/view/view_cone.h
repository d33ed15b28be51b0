#pragma once

#include "engine/core/math/shapes.h"

/// An endless cone.
class ViewCone {
 public:
  /// `axis` has unit length; the half angle, in radians, lies between 0 and a right angle.
  ViewCone(const Tresk::Vector3& apex, const Tresk::Vector3& axis, float halfAngle)
      : apex_(apex), axis_(axis), sine_(Tresk::SinF(halfAngle)), cosine_(Tresk::CosF(halfAngle)) {}

  /// Whether any part of the sphere lies inside.
  bool SphereInCone(const Tresk::Sphere& sphere) const {
    using Tresk::Square;
    // The centre must lie in the cone whose sides are one radius further out.
    const Tresk::Vector3 fromShiftedApex = sphere.center - (apex_ - axis_ * (sphere.radius / sine_));
    const float ahead = Dot(axis_, fromShiftedApex);
    if (!(ahead > 0 && Square(ahead) >= LengthSquared(fromShiftedApex) * Square(cosine_))) return false;

    // That cone's tip reaches too far back: there only the distance to the true apex counts.
    const Tresk::Vector3 fromApex = sphere.center - apex_;
    const float behind = -Dot(axis_, fromApex);
    const bool inTip = behind > 0 && Square(behind) >= LengthSquared(fromApex) * Square(sine_);
    return !inTip || LengthSquared(fromApex) <= Square(sphere.radius);
  }

 private:
  Tresk::Vector3 apex_;
  Tresk::Vector3 axis_;
  float sine_ = 0;
  float cosine_ = 1;
};
