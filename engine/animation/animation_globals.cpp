/*
 * Empties both name buffers and restarts the automatic names at number 0.
 */
#include "engine/animation/animation_globals.h"

namespace Tresk {

bool AnimationGlobals::Init() {
  AnimationLayerNameBuffer = AnimationEntryNameBuffer = {};
  AnimationLayerNameCounter = AnimationEntryNameCounter = 0;
  return true;
}

}  // namespace Tresk
