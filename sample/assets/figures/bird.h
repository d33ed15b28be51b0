#pragma once

#include "sample/art/model.h"

namespace Sample {

/// Quolo, with every clip. On the menu pages he keeps to where Vek is.
Model Bird(const Vector3& vekOnResults, const Vector3& vekOnCredits);

}  // namespace Sample
