#pragma once

#include <functional>
#include <span>

#include "sample/art/model.h"

namespace Sample {

/// Writes, for a phase from 0 to 1, how each bone is moved from its bind pose. All start neutral.
using BoneMotion = std::function<void(float phase, std::span<Tresk::Transform> bones)>;

/// Appends a clip with a track for every bone that the model has so far.
Authoring::ClipSource& AddSampledClip(Model& model, const std::string& name, float duration,
                                      const BoneMotion& motion);

/// Give a clip root motion: a steady move, or a steady turn to the left by that many degrees.
void Travel(Authoring::ClipSource& clip, const Vector3& offset);
void TurnRoot(Authoring::ClipSource& clip, float degrees);

/// A sine wave that runs through `cycles` periods as the phase goes from 0 to 1.
float Wave(float phase, float cycles = 1);
/// 0 up to `from` and 1 from `to` on, with a soft start and end.
float Ease(float phase, float from, float to);
/// A throw: 0 at `from` and `to` and outside them, 1 half-way.
float Arc(float phase, float from = 0, float to = 1);

}  // namespace Sample
