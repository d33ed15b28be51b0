/*
 * Reads the size from the render context at each call, so the context and its default colour
 * buffer must already exist.
 */
#pragma once

#include "engine/core/math/vector.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"

/// The back buffer's, in pixels.
inline Tresk::Vector2 ScreenSize() {
  const Tresk::RenderTarget& screen = *Tresk::GraphicGlobals::renderContext->defaultColorBuffer;
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}
