/*
 * Owns the device and render context and runs the graphics part of a frame. Pipelines are
 * submitted during the frame; RenderFrame executes them in that order if the device is ready, then
 * ends them and empties the list. Init must come before RenderFrame, and Shutdown releases what
 * Init made, even if Init stopped halfway.
 */
#include "engine/graphics/graphic_globals.h"

#include "engine/core/containers/array.h"
#include "engine/core/engine_params.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/pipeline/draw_tally.h"
#include "engine/graphics/pipeline/render_pipeline.h"

namespace Tresk {
namespace {

// Owners behind the raw pointers in GraphicGlobals; Init and Shutdown keep each pair in step.
PoolPtr<D3D9Device> ownedDevice;
PoolPtr<RenderContext> ownedContext;
// Not owned, and a pipeline submitted twice is listed, executed and ended twice.
Array<RenderPipeline*> framePipelines;

/// Recovers a lost device and follows the window's size. False when this frame cannot be drawn.
bool MakeDeviceReady(D3D9Device& device) {
  if (device.lost && !device.ResetDevice()) return false;
  if (!device.fullscreen) device.HandleResize();
  // Read again because the reset and the resize have run since the first test.
  return !device.lost;
}

void DrawFrame(D3D9Device& device, RenderContext& context) {
  device.backBufferUsedThisFrame = false;
  context.BeginFrame();
  // Held in a local so that the tally that began the frame is the one stopped. It stops before
  // Present, which is therefore not charged.
  DrawTally* tally = GraphicGlobals::drawTally;
  if (tally) {
    tally->BeginFrame();
    tally->ChargeTo(DrawTally::kOutsideBuckets);
  }
  for (RenderPipeline* pipeline : framePipelines) pipeline->Execute();
  if (tally) tally->Stop();
  device.Present();
}

}  // namespace

bool GraphicGlobals::Init() {
  running = true;
  quitRequested = false;

  ownedDevice = MakePooled<D3D9Device>(Pools::graphic);
  device = ownedDevice.get();
  // On failure the device stays published and `running` stays true, so the caller must go on to
  // Shutdown, not RenderFrame.
  if (!device->Init()) return false;

  const EngineParams& params = *EngineParams::Instance;
  ownedContext = MakePooled<RenderContext>(Pools::graphic);
  renderContext = ownedContext.get();
  return renderContext->Init(params.dynamicStreamSizeA, params.dynamicStreamSizeB);
}

void GraphicGlobals::Shutdown() {
  running = false;
  // The context goes before the device, in reverse order of creation. The null tests allow for an
  // Init that failed before making the context, and for a repeated call.
  if (renderContext) renderContext->Shutdown();
  ownedContext.reset();
  renderContext = nullptr;

  if (device) device->Shutdown();
  ownedDevice.reset();
  device = nullptr;
  framePipelines.ClearAndShrink();
}

void GraphicGlobals::SubmitPipeline(RenderPipeline& pipeline) { framePipelines.PushBack(&pipeline); }

void GraphicGlobals::WithdrawPipeline(const RenderPipeline& pipeline) {
  while (framePipelines.Contains(&pipeline)) framePipelines.Remove(&pipeline);
}

void GraphicGlobals::RenderFrame() {
  if (!running) return;
  if (!quitRequested && MakeDeviceReady(*device)) DrawFrame(*device, *renderContext);
  // Pumped even when nothing was drawn, so a lost device does not keep the quit message from being
  // seen. Once quit is requested, drawing stops but pumping goes on.
  if (!device->PumpMessages()) quitRequested = true;

  // Runs for undrawn frames too, so their submissions do not carry over into the next one.
  for (RenderPipeline* pipeline : framePipelines) pipeline->EndFrame();
  framePipelines.Clear();
}

}  // namespace Tresk
