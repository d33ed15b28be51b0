#pragma once

namespace Tresk {
class Scene;
}

// TODO: CCommonGameObject, and making it the scene's kind of game object.
inline void RegisterGameObjectFactory(Tresk::Scene&) {}
inline void RestoreGameObjectFactory(Tresk::Scene&) {}
