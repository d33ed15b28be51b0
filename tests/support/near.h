#pragma once

#include <gtest/gtest.h>

#include "engine/core/math/vector.h"

namespace Testing {

/// For EXPECT_TRUE: the two points lie within `tolerance` of each other.
inline testing::AssertionResult IsNear(const Tresk::Vector3& actual, const Tresk::Vector3& expected,
                                       float tolerance = 1e-4f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                     << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z
                                     << ")";
}

}  // namespace Testing
