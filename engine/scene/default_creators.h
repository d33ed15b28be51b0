#pragma once

#include "engine/scene/scene.h"

namespace Tresk {

/// The creator of the engine's own class, with which every scene starts.
ObjectCreator DefaultObjectCreator(ObjectKind kind);
/// Null for physic components, which the custom creator makes.
ComponentCreator DefaultComponentCreator(ComponentType type);

}  // namespace Tresk
