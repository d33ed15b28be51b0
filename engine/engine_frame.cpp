#include "engine/engine_frame.h"

#include "engine/graphics/graphic_globals.h"
#include "engine/particles/particle_globals.h"
#include "engine/scene/scene_globals.h"

namespace Tresk {

void EngineFrame() {
  ParticleGlobals::FlushRenderPreparations();
  SceneGlobals::RunFrameHousekeeping();
  GraphicGlobals::RenderFrame();
}

}  // namespace Tresk
