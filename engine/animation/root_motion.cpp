#include "engine/animation/root_motion.h"

#include <bit>
#include <cmath>

#include "engine/animation/key_tracks.h"

namespace Tresk {
namespace {

/// `to` as seen from `from`.
Transform Relative(const Transform& from, const Transform& to) {
  const Quaternion inverse = Conjugate(from.rotation);
  const Vector3 inverseScale = Reciprocal(from.scale);
  return {Rotate(inverse, (to.position - from.position) * inverseScale), inverse * to.rotation,
          to.scale * inverseScale};
}

/// By squaring, since a very short clip can pass a great many times in one step.
Transform Repeat(Transform pass, int32_t count) {
  Transform result;
  for (; count > 0; count /= 2) {
    if (count % 2 != 0) result = Compose(result, pass);
    pass = Compose(pass, pass);
  }
  return result;
}

/// The track's transform `distance` seconds after `start`, where the clip shows the time `end`.
Transform SampleAcrossPasses(const BoneTrack& track, float start, float distance, float end,
                             MotionSampler& sampler) {
  const float duration = track.clip->duration;
  const float reach = start + distance;
  // The passes are what lies between `reach` and `end`. Counted from `reach` alone, a step that ends at the
  // clip's very end would gain a pass.
  const int32_t passes = TruncateToInt(std::round(double{reach - end} / duration));
  if (passes <= 0) return sampler.Sample(track, end);
  if (reach <= duration) return sampler.Sample(track, reach);
  return Compose(Repeat(SampleLast(track), passes), sampler.Sample(track, end));
}

}  // namespace

Transform MotionSampler::Sample(const BoneTrack& track, float time) {
  const auto timeBits = std::bit_cast<uint32_t>(time);
  if (&track != track_ || timeBits != timeBits_) {
    sample_ = Tresk::Sample(track, time);
    track_ = &track;
    timeBits_ = timeBits;
  }
  return sample_;
}

// Each branch samples the step's start first, which the last step mostly ended at.
Transform ComputeMotion(const BoneTrack& track, float previousTime, float time, float step,
                        MotionSampler& sampler) {
  if (step == 0 || track.clip->duration <= 0) return Transform::Neutral;
  if (step > 0) {
    const Transform start = sampler.Sample(track, previousTime);
    return Relative(start, SampleAcrossPasses(track, previousTime, step, time, sampler));
  }
  const Transform start = SampleAcrossPasses(track, time, -step, previousTime, sampler);
  return Relative(start, sampler.Sample(track, time));
}

}  // namespace Tresk
