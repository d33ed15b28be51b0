/*
 * Steps a sequence's time: a loop drops the overshoot and restarts at 0, while the last play holds
 * at the clip's duration.
 */
#include "engine/scene/sequences/scene_sequence.h"

#include "engine/resource/records/animation_clip.h"

namespace Tresk {

void SceneSequence::Advance() {
  if (finished || advanced) return;
  advanced = true;
  time += clock->delta * rate;
  if (time < clip->duration) return;
  finished = loopCount != 0 && ++playCount == loopCount;
  time = finished ? clip->duration : 0;
}

}  // namespace Tresk
