/*
 * Gives device tests short access to the running engine's graphics objects, and helpers that size
 * the screen, build a shader and read back a buffer. The accessors dereference engine globals
 * without a check, so an engine must have started. Those that cast to headless types need the
 * headless backend.
 */
#pragma once

#include <gtest/gtest.h>

#include "authoring/effect/effect_compiler.h"
#include "engine/core/byte_view.h"
#include "engine/engine_frame.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/effect/effect.h"
#include "engine/graphics/graphic_globals.h"
#include "host/gpu/headless_gpu.h"
#include "host/window/headless_window.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace Testing {

inline Tresk::D3D9Device& Device() { return *Tresk::GraphicGlobals::device; }
inline Tresk::RenderContext& Context() { return *Tresk::GraphicGlobals::renderContext; }
inline Tresk::DeviceLostManager& LostManager() { return *Device().lostManager; }
// A reference cast throws std::bad_cast when the engine runs on another backend.
inline Host::HeadlessGpu& Recorder() { return dynamic_cast<Host::HeadlessGpu&>(*Device().gpu); }
inline Host::HeadlessWindow& FakeWindow() { return dynamic_cast<Host::HeadlessWindow&>(*Device().window); }

inline Tresk::EngineParams ParamsOfSize(Host::Size size) {
  Tresk::EngineParams params = HeadlessParams();
  params.windowedWidth = size.width;
  params.windowedHeight = size.height;
  return params;
}

inline Host::Size ScreenSize() {
  return {static_cast<int>(Context().defaultColorBuffer->width),
          static_cast<int>(Context().defaultColorBuffer->height)};
}

inline Tresk::PoolPtr<Tresk::ShaderDesc> MakeShader(const std::string& source) {
  const Authoring::EffectCompilation compiled = Authoring::CompileEffect(source);
  // A failed expectation does not return, so a descriptor is requested even for source that did
  // not compile.
  EXPECT_EQ(compiled.error, "");
  return LostManager().NewShaderDesc("shader/test", compiled.bytes);
}

/// What a headless device's buffer holds; the device must have been keeping contents.
template <class Desc>
const std::vector<uint8_t>& ContentsOf(const Desc& desc) {
  // This cast is unchecked, so desc must belong to a headless device.
  return static_cast<Host::HeadlessBuffer*>(desc.buffer->D3DObject())->contents;
}

}  // namespace Testing
