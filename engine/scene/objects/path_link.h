#pragma once

#include <array>

#include "engine/scene/objects/path_object.h"

namespace Tresk {

/// The shape of a curved link.
struct PathCurve {
  static constexpr size_t kArcTableSize = 32;

  /// A third of the tangents at the two ends.
  Vector3 handleTo;
  Vector3 handleFrom;
  /// Entry j is the parameter at which j / kArcTableSize of the length has been covered.
  std::array<float, kArcTableSize> arcTable{};
};

/// A straight or curved way from one path object to another. Made and owned by their scene.
class PathLink {
 public:
  PathLink(const PathLinkDefinition& definition, PathObject& start, PathObject& end,
           SubLevelInstance* instance);
  ~PathLink();
  PathLink(const PathLink&) = delete;
  PathLink& operator=(const PathLink&) = delete;

  /// The world point at `t`, from 0 to 1. Writes nothing for an unknown type or once an end has lost its
  /// node.
  void Evaluate(float t, Vector3& point) const;
  /// Measures the link as its ends stand now.
  void ComputeLength();

  SubLevelInstance* const subLevel;
  PathObject* const from;
  PathObject* const to;
  const PathLinkType linkType;
  PoolPtr<PathCurve> curve;  ///< Curved links only.
  float length = 0;
  int subLevelArrayIdx = kNoSlot;
  int sceneArrayIdx = kNoSlot;

 private:
  Vector3 PointAt(float t) const;
  void MeasureCurve();
};

}  // namespace Tresk
