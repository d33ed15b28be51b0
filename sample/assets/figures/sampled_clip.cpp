/*
 * Turns a motion function into keyed clip data, and supplies curves from which such functions can
 * be built. AddSampledClip calls the motion at even steps and stores each bone's transform through
 * AppendKey, which thins out constant stretches. Travel and TurnRoot set a clip's root track; each
 * replaces the whole track, so the later call wins.
 */
#include "sample/assets/figures/sampled_clip.h"

#include <algorithm>
#include <cmath>

namespace Sample {
namespace {

constexpr float kKeysPerSecond = 30;

/// Drops the keys in the middle of every run of equal ones.
template <class Value>
void AppendKey(std::vector<Authoring::Key<Value>>& keys, float time, const Value& value) {
  // A run keeps its first and last key, so the value stays flat between them: equal values at
  // times 0, 1 and 2 leave keys at 0 and 2.
  const size_t count = keys.size();
  if (count >= 2 && keys[count - 1].value == value && keys[count - 2].value == value) keys.pop_back();
  keys.push_back({time, value});
}

}  // namespace

Authoring::ClipSource& AddSampledClip(Model& model, const std::string& name, float duration,
                                      const BoneMotion& motion) {
  Authoring::ClipSource& clip = model.AddClip(duration, name);
  for (const Authoring::NodeSource& bone : model.bones) clip.boneTracks.push_back({.bone = bone.name});

  // Rounding up keeps the spacing at or under 1/30 second, and phase 1 puts the last key on the
  // clip's end: 0.25 seconds give 8 steps and 9 samples. The duration must be above 0, since steps
  // is a divisor.
  const int steps = static_cast<int>(std::ceil(duration * kKeysPerSecond));
  for (int step = 0; step <= steps; ++step) {
    const float phase = static_cast<float>(step) / static_cast<float>(steps);
    std::vector<Tresk::Transform> bones(model.bones.size());
    motion(phase, bones);
    for (size_t i = 0; i < bones.size(); ++i) {
      AppendKey(clip.boneTracks[i].position, phase * duration, bones[i].position);
      AppendKey(clip.boneTracks[i].rotation, phase * duration, bones[i].rotation);
      AppendKey(clip.boneTracks[i].scale, phase * duration, bones[i].scale);
    }
  }
  return clip;
}

void Travel(Authoring::ClipSource& clip, const Vector3& offset) {
  clip.rootTrack = {.position = {{0, Vector3::Zero}, {clip.duration, offset}}};
}

void TurnRoot(Authoring::ClipSource& clip, float degrees) {
  // Between two keys a rotation takes the shorter way round.
  constexpr int kSteps = 12;
  clip.rootTrack.emplace();
  // A turn of 360 degrees becomes 30 per step, well under the 180 beyond which the shorter way
  // would run backwards.
  for (int step = 0; step <= kSteps; ++step) {
    const float phase = static_cast<float>(step) / kSteps;
    clip.rootTrack->rotation.push_back({phase * clip.duration, TurnY(phase * degrees)});
  }
}

float Wave(float phase, float cycles) { return Tresk::SinF(Tresk::TwoPi * phase * cycles); }

float Ease(float phase, float from, float to) {
  // Expects from to be below to. A quarter of the way gives about 0.156, half-way gives 0.5.
  const float t = Tresk::Saturate((phase - from) / (to - from));
  return t * t * (3 - 2 * t);
}

float Arc(float phase, float from, float to) {
  const float t = Tresk::Saturate((phase - from) / (to - from));
  return 4 * t * (1 - t);
}

}  // namespace Sample
