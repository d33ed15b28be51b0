#pragma once

#include <memory>

namespace Host {

class Gpu;
class SdlWindow;

/// The OpenGL 3.3 device. Everything is drawn upside down into framebuffers of its own, so that row 0 is the
/// top in targets, viewports and textures alike; presenting turns the picture over. Null on failure.
std::unique_ptr<Gpu> CreateGlGpu(SdlWindow& window);

}  // namespace Host
