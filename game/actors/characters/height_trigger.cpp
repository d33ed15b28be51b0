/*
 * Reports a tracked node's descent once, then waits for it to rise to the upper height again.
 */
#include "game/actors/characters/height_trigger.h"

#include "engine/scene/scene_node.h"

void HeightTrigger::Update(bool enabled) {
  if (!enabled || !reference || !tracked) {
    armed = false;
    return;
  }
  const Tresk::Transform& world = tracked->GetWorldTransform();
  const float height = world.position.y - reference->GetWorldTransform().position.y;
  // Between the two heights armed keeps its value, so small wobbles report nothing new.
  if (height <= lower) {
    if (armed && callback) callback(userValue, world);
    armed = false;
  } else if (height >= upper) {
    armed = true;
  }
}
