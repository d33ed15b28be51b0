#pragma once

#include "engine/core/math/transform.h"

namespace Tresk {

struct BoneTrack;

/// How far the track moves from `previousTime` to `time`, both within its clip, over a signed `step` that may
/// span several passes. The last key is the motion of one whole pass.
Transform ComputeMotion(const BoneTrack& track, float previousTime, float time, float step);

}  // namespace Tresk
