/*
 * Blends two unit quaternions with weights taken from the sines of the arc between them.
 */
#include "engine/core/math/quaternion.h"

namespace Tresk {

Quaternion QuaternionSlerp(const Quaternion& from, const Quaternion& to, float t) {
  const float dot = Dot(from, to);
  const float cosine = AbsF(dot);
  const float sineSquared = 1 - cosine * cosine;
  // Equal or opposite inputs leave no sine to divide by, and rounding can even make this negative.
  if (sineSquared < 1e-16f) return from;
  const float sine = SqrtF(sineSquared);
  const float angle = Atan2F(sine, cosine);
  const float toWeight = SinF(t * angle) / sine;
  return from * (SinF((1 - t) * angle) / sine) + to * (dot < 0 ? -toWeight : toWeight);
}

}  // namespace Tresk
