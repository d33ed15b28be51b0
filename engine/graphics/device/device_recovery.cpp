// How D3D9Device comes through a loss, a resize and a change of monitor.

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"
#include "host/system/message_box.h"
#include "host/system/threads.h"

namespace Tresk {
namespace {

constexpr unsigned kMinimizedWaitMilliseconds = 150;

}  // namespace

// True only when the device is usable again. With no gpu or a minimized window nothing is released
// and `lost` keeps its value, so the call can simply be repeated; the sleep stops such repeats
// from spinning.
bool D3D9Device::ResetDevice() {
  if (!gpu) return false;
  if (window->IsMinimized()) {
    Host::SleepMilliseconds(kMinimizedWaitMilliseconds);
    return false;
  }

  ReleaseForReset();
  lost = !gpu->Reset(presentParams_);
  if (!lost) RestoreAfterReset();
  return !lost;
}

void D3D9Device::ReleaseForReset() {
  if (RenderContext* context = GraphicGlobals::renderContext) {
    context->defaultColorBuffer->ReleaseSurfaces();
    context->defaultDepthBuffer->ReleaseSurfaces();
  }
  lostManager->OnDeviceLost();
}

// The default targets come back before the render textures, which size themselves to the screen.
// Default states go last, so render states set by the callback do not outlast it.
void D3D9Device::RestoreAfterReset() {
  RenderContext* context = GraphicGlobals::renderContext;
  if (!context) return lostManager->OnDeviceReset();

  context->defaultColorBuffer->AcquireSurfaces(*gpu);
  context->defaultDepthBuffer->AcquireSurfaces(*gpu);
  for (TRenderTexture* texture : context->renderTextures) texture->ResizeToScreen();
  lostManager->OnDeviceReset();
  if (context->resetCallback) context->resetCallback(context->resetUserData);
  context->ApplyDefaultRenderStates();
}

void D3D9Device::HandleResize() {
  if (!gpu || fullscreen) return;
  const Host::Size size = window->DrawableSize();
  // A minimized window may report an empty size, which must not reach presentParams_.
  if (size.IsEmpty() || size == presentParams_.size) return;

  presentParams_.size = size;
  // Should the reset be put off, the next frames must try it again.
  lost = true;
  ResetDevice();
}

void D3D9Device::CheckMonitorChange() {
  const int monitor = window->Monitor();
  if (!gpu || monitor == monitor_) return;
  // Recorded even when negative, so going from monitor 0 to -1 and back to 0 counts as a change
  // and recreates the device.
  monitor_ = monitor;
  if (monitor < 0) return;

  adapter = monitor;
  if (RecreateDevice()) return;
  Host::ShowMessageBox("Fatal Error", "Unable to recreate the D3D9 device with the required settings.");
  quitPosted_ = true;
}

// Unmanaged objects go first, then the survivors, and only then the device they were made on.
// Coming back, the survivors are made before RestoreAfterReset, whose callback may rely on them.
bool D3D9Device::RecreateDevice() {
  ReleaseForReset();
  lostManager->ReleaseAll();
  ReleaseDevice();

  gpu = Host::Gpu::Create(*window);
  if (!gpu || !gpu->Reset(presentParams_)) {
    // A device that could not be reset is not kept: a null `gpu` is how the other methods know
    // there is none.
    gpu.reset();
    return false;
  }
  lost = false;
  lostManager->RecreateAll();
  RestoreAfterReset();
  return true;
}

}  // namespace Tresk
