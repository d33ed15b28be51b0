/*
 * Joins two path objects with a straight or Hermite-curved link and measures its length. The
 * constructor enters the link in both objects' lists and the destructor takes it out again, so
 * both objects must outlive the link. Points come from the nodes' current world positions, while
 * length and arcTable hold what the last ComputeLength() call found.
 */
#include "engine/scene/objects/path_link.h"

#include "engine/scene/scene_node.h"

namespace Tresk {
namespace {

constexpr size_t kCurveSegments = 64;

/// A handle shorter than 5% of the chord is replaced by a third of the chord.
Vector3 Tangent(const Vector3& handle, const Vector3& chord) {
  // Compares squared lengths, hence 0.0025 for 0.05 squared. When both handles are replaced, both
  // tangents come to about the chord and the curve becomes a straight line run at even speed.
  const bool tooShort = LengthSquared(chord) * 0.0025f > LengthSquared(handle);
  return 3 * (tooShort ? chord * 0.33333f : handle);
}

Vector3 Hermite(const Vector3& start, const Vector3& end, const PathCurve& curve, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float endWeight = -2 * t3 + 3 * t2;
  const Vector3 chord = end - start;
  return (1 - endWeight) * start + endWeight * end + (t3 - 2 * t2 + t) * Tangent(curve.handleFrom, chord) +
         (t3 - t2) * Tangent(curve.handleTo, chord);
}

}  // namespace

PathLink::PathLink(const PathLinkDefinition& definition, PathObject& start, PathObject& end,
                   SubLevelInstance* instance)
    : subLevel(instance), from(&start), to(&end), linkType(definition.linkType) {
  from->outgoing.PushBack(this);
  to->incoming.PushBack(this);
  if (linkType == PathLinkType::Curved) {
    curve = MakePooled<PathCurve>(Pools::scene, PathCurve{definition.handleTo, definition.handleFrom});
  }
  // Must come last: measuring a curved link reads the handles in curve and fills its table.
  ComputeLength();
}

PathLink::~PathLink() {
  from->outgoing.Remove(this);
  to->incoming.Remove(this);
}

void PathLink::Evaluate(float t, Vector3& point) const {
  if (!from->node || !to->node) return;
  const Vector3 start = from->node->GetWorldTransform().position;
  const Vector3 end = to->node->GetWorldTransform().position;
  if (linkType == PathLinkType::Straight) point = Lerp(start, end, t);
  if (linkType == PathLinkType::Curved) point = Hermite(start, end, *curve, t);
}

Vector3 PathLink::PointAt(float t) const {
  Vector3 point;
  Evaluate(t, point);
  return point;
}

void PathLink::ComputeLength() {
  if (linkType == PathLinkType::Straight) length = Distance(PointAt(0), PointAt(1));
  if (linkType == PathLinkType::Curved) MeasureCurve();
}

void PathLink::MeasureCurve() {
  std::array<float, kCurveSegments + 1> covered{};
  Vector3 previous = PointAt(0);
  for (size_t i = 1; i <= kCurveSegments; ++i) {
    const Vector3 point = PointAt(static_cast<float>(i) / kCurveSegments);
    covered[i] = covered[i - 1] + Distance(previous, point);
    previous = point;
  }
  length = covered.back();
  // Cleared before the test, so a link without length keeps a table of zeros and nothing is
  // divided by zero.
  curve->arcTable = {};
  if (length == 0) return;

  for (float& distance : covered) distance /= length;
  // Shares grow with j, so the search goes on from the segment where the last entry ended.
  size_t segment = 0;
  for (size_t j = 0; j < PathCurve::kArcTableSize; ++j) {
    const float share = static_cast<float>(j) / PathCurve::kArcTableSize;
    while (segment + 1 < kCurveSegments && share >= covered[segment + 1]) ++segment;
    // Here covered[segment] <= share < covered[segment + 1], so the divisor is above zero even
    // where neighbouring points coincide. With covered[10] = 0.2 and covered[11] = 0.3, entry 8
    // (share 0.25) becomes (10 + 0.5) / 64, about 0.164.
    const float within = (share - covered[segment]) / (covered[segment + 1] - covered[segment]);
    curve->arcTable[j] = (static_cast<float>(segment) + within) / kCurveSegments;
  }
}

}  // namespace Tresk
