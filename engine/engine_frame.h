#pragma once

namespace Tresk {

/// The engine's half of a frame: the housekeeping of particles and scenes, then the graphics frame. A loop
/// calls it once per iteration, after its own update and after submitting its pipelines.
void EngineFrame();

}  // namespace Tresk
