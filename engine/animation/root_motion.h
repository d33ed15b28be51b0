#pragma once

#include <cstdint>

#include "engine/core/math/transform.h"

namespace Tresk {

struct BoneTrack;

/// Samples a track and remembers the last sample: where one step of a clip ends, the next mostly starts, so
/// each frame needs one new sample instead of two. Sampling depends on nothing but the track and the time, so
/// a remembered sample is the one that sampling again would give.
class MotionSampler {
 public:
  Transform Sample(const BoneTrack& track, float time);

 private:
  const BoneTrack* track_ = nullptr;
  uint32_t timeBits_ = 0;  ///< Compared bit for bit, so that 0 and -0 stay apart.
  Transform sample_;
};

/// How far the track moves from `previousTime` to `time`, both within its clip, over a signed `step` that may
/// span several passes. The last key is the motion of one whole pass.
Transform ComputeMotion(const BoneTrack& track, float previousTime, float time, float step,
                        MotionSampler& sampler);

}  // namespace Tresk
