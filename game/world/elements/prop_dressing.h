#pragma once

#include "engine/core/containers/array.h"

class CCommonGameObject;
struct CLibraryObject;

/// Whether figures of guards stand on the object's model.
bool IsDressedWithGuards(const CLibraryObject& object);

/// Puts an idling guard, with shadow and weapon, on each of the model's docks, up to the first that it lacks.
/// The caller despawns what is added to `spawned`, last first.
void DressWithGuards(CCommonGameObject& model, Tresk::Array<CCommonGameObject*>& spawned);

/// Loops a clip of an animated model from a random phase. Does nothing for another model.
void LoopIdleClip(CCommonGameObject& model, int clip, float speed = 1.0f);

/// How many clips the model has; 0 when it is not animated.
int ClipCount(const CCommonGameObject& model);
