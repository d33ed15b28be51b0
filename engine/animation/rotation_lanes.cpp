#include "engine/animation/rotation_lanes.h"

#include <emmintrin.h>
#include <xmmintrin.h>

namespace Tresk {
namespace {

struct Lanes {
  __m128 x, y, z, w;
};

__m128 Select(__m128 mask, __m128 whereSet, __m128 elsewhere) {
  return _mm_or_ps(_mm_and_ps(mask, whereSet), _mm_andnot_ps(mask, elsewhere));
}

Lanes Select(__m128 mask, const Lanes& whereSet, const Lanes& elsewhere) {
  return {Select(mask, whereSet.x, elsewhere.x), Select(mask, whereSet.y, elsewhere.y),
          Select(mask, whereSet.z, elsewhere.z), Select(mask, whereSet.w, elsewhere.w)};
}

/// One rotation to a lane.
Lanes Transposed(__m128 a, __m128 b, __m128 c, __m128 d) {
  _MM_TRANSPOSE4_PS(a, b, c, d);
  return {a, b, c, d};
}

Lanes Load(const Quaternion* const (&q)[kRotationLanes]) {
  return Transposed(_mm_loadu_ps(&q[0]->x), _mm_loadu_ps(&q[1]->x), _mm_loadu_ps(&q[2]->x),
                    _mm_loadu_ps(&q[3]->x));
}

Lanes Load(const QuaternionLanes& q) {
  return {_mm_loadu_ps(q.x), _mm_loadu_ps(q.y), _mm_loadu_ps(q.z), _mm_loadu_ps(q.w)};
}

void Store(Lanes lanes, Quaternion* const (&out)[kRotationLanes]) {
  _MM_TRANSPOSE4_PS(lanes.x, lanes.y, lanes.z, lanes.w);
  _mm_storeu_ps(&out[0]->x, lanes.x);
  _mm_storeu_ps(&out[1]->x, lanes.y);
  _mm_storeu_ps(&out[2]->x, lanes.z);
  _mm_storeu_ps(&out[3]->x, lanes.w);
}

/// The four components as floats; the scaling by a power of two is exact.
__m128 Unpack(const PackedRotation& key) {
  static_assert(sizeof(PackedRotation) == 8);
  const __m128i packed = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&key));
  const __m128i widened = _mm_srai_epi32(_mm_unpacklo_epi16(packed, packed), 16);
  return _mm_mul_ps(_mm_cvtepi32_ps(widened), _mm_set1_ps(PackedRotation::kUnit));
}

__m128 Dot(const Lanes& a, const Lanes& b) {
  const __m128 xy = _mm_add_ps(_mm_mul_ps(a.x, b.x), _mm_mul_ps(a.y, b.y));
  return _mm_add_ps(_mm_add_ps(xy, _mm_mul_ps(a.z, b.z)), _mm_mul_ps(a.w, b.w));
}

Lanes Scaled(const Lanes& q, __m128 s) {
  return {_mm_mul_ps(q.x, s), _mm_mul_ps(q.y, s), _mm_mul_ps(q.z, s), _mm_mul_ps(q.w, s)};
}

Lanes Sum(const Lanes& a, const Lanes& b) {
  return {_mm_add_ps(a.x, b.x), _mm_add_ps(a.y, b.y), _mm_add_ps(a.z, b.z), _mm_add_ps(a.w, b.w)};
}

constexpr int kEveryLane = 0xf;

/// As Normalized does for a rotation that is not zero, given the squared length.
Lanes DividedByLength(const Lanes& q, __m128 squared) {
  return Scaled(q, _mm_div_ps(_mm_set1_ps(1), _mm_sqrt_ps(squared)));
}

/// As Normalized, given the squared length: zero stays zero.
Lanes Normalized(const Lanes& q, __m128 squared) {
  const __m128 nonzero = _mm_cmpneq_ps(squared, _mm_setzero_ps());
  const Lanes scaled = DividedByLength(q, squared);
  return _mm_movemask_ps(nonzero) == kEveryLane ? scaled : Select(nonzero, scaled, q);
}

/// As Renormalized. Mostly every lane is of unit length already.
Lanes Renormalized(const Lanes& q) {
  const __m128 squared = Dot(q, q);
  const __m128 error = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_sub_ps(squared, _mm_set1_ps(1)));
  const __m128 unit = _mm_cmplt_ps(error, _mm_set1_ps(kUnitLengthTolerance));
  return _mm_movemask_ps(unit) == kEveryLane ? q : Select(unit, q, Normalized(q, squared));
}

/// As the Hamilton product a * b.
Lanes Product(const Lanes& a, const Lanes& b) {
  const auto mul = _mm_mul_ps;
  const auto add = _mm_add_ps;
  const auto sub = _mm_sub_ps;
  return {add(add(mul(b.x, a.w), mul(a.x, b.w)), sub(mul(a.y, b.z), mul(a.z, b.y))),
          add(add(mul(b.y, a.w), mul(a.y, b.w)), sub(mul(a.z, b.x), mul(a.x, b.z))),
          add(add(mul(b.z, a.w), mul(a.z, b.w)), sub(mul(a.x, b.y), mul(a.y, b.x))),
          sub(mul(a.w, b.w), add(add(mul(a.x, b.x), mul(a.y, b.y)), mul(a.z, b.z)))};
}

/// Below this squared length a sum of two rotations might be normalised too roughly to skip Renormalized. On
/// the shorter arc between two rotations of about unit length it is at least a half.
constexpr float kShortestBlend = 0.25f;

/// The normalised interpolation along the shorter arc. With `renormalize`, Renormalized of that.
Lanes Interpolated(const Lanes& from, const Lanes& to, __m128 t, bool renormalize) {
  const __m128 opposite = _mm_cmplt_ps(Dot(from, to), _mm_setzero_ps());
  const __m128 toWeight = _mm_xor_ps(t, _mm_and_ps(opposite, _mm_set1_ps(-0.0f)));
  const Lanes blended = Sum(Scaled(from, _mm_sub_ps(_mm_set1_ps(1), t)), Scaled(to, toWeight));
  const __m128 squared = Dot(blended, blended);
  // No lane of that length is zero, and normalising it leaves its squared length within 8.5e-7 of 1,
  // inside kUnitLengthTolerance, so Renormalized would keep it as it is.
  if (_mm_movemask_ps(_mm_cmpge_ps(squared, _mm_set1_ps(kShortestBlend))) == kEveryLane) {
    return DividedByLength(blended, squared);
  }
  const Lanes interpolated = Normalized(blended, squared);
  return renormalize ? Renormalized(interpolated) : interpolated;
}

/// The first keys where the fraction `t` is 0, else the normalised interpolation along the shorter arc. With
/// `renormalize`, Renormalized of that.
Lanes Sampled(const Lanes& from, const Lanes& to, __m128 t, bool renormalize) {
  const __m128 atKey = _mm_cmpeq_ps(t, _mm_setzero_ps());
  const int atKeyLanes = _mm_movemask_ps(atKey);
  if (atKeyLanes == kEveryLane) return renormalize ? Renormalized(from) : from;
  const Lanes interpolated = Interpolated(from, to, t, renormalize);
  if (atKeyLanes == 0) return interpolated;
  return Select(atKey, renormalize ? Renormalized(from) : from, interpolated);
}

}  // namespace

[[gnu::flatten]] void InterpolateRotationLanes(const RotationKeys (&keys)[kRotationLanes], bool renormalize,
                                               Quaternion* const (&out)[kRotationLanes]) {
  const Lanes from = Transposed(Unpack(*keys[0].first), Unpack(*keys[1].first), Unpack(*keys[2].first),
                                Unpack(*keys[3].first));
  const Lanes to = Transposed(Unpack(*keys[0].second), Unpack(*keys[1].second), Unpack(*keys[2].second),
                              Unpack(*keys[3].second));
  const __m128 t = _mm_setr_ps(keys[0].fraction, keys[1].fraction, keys[2].fraction, keys[3].fraction);
  Store(Sampled(from, to, t, renormalize), out);
}

QuaternionLanes ToLanes(const Quaternion (&rotations)[kRotationLanes]) {
  QuaternionLanes lanes;
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    lanes.x[lane] = rotations[lane].x;
    lanes.y[lane] = rotations[lane].y;
    lanes.z[lane] = rotations[lane].z;
    lanes.w[lane] = rotations[lane].w;
  }
  return lanes;
}

[[gnu::flatten]] void AddToBindRotationLanes(const QuaternionLanes& bind,
                                             const Quaternion* const (&pose)[kRotationLanes],
                                             Quaternion* const (&out)[kRotationLanes]) {
  Store(Renormalized(Product(Load(bind), Load(pose))), out);
}

}  // namespace Tresk
