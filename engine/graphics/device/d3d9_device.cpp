#include "engine/graphics/device/d3d9_device.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine_params.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/time/clock.h"
#include "engine/core/time/time_globals.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/platform/save_folder.h"
#include "host/system/files.h"
#include "host/system/message_box.h"

namespace Tresk {
namespace {

constexpr uint64_t kLargestConfigFile = 1 << 20;
constexpr float kWideScreenAspect = 16.0f / 9;
constexpr float kAspectTolerance = 0.001f;

void RunMainClock(bool running) { TimeGlobals::Root().running = running; }

Host::Size RequestedSize(const EngineParams& params) {
  if (params.windowed)
    return {static_cast<int>(params.windowedWidth), static_cast<int>(params.windowedHeight)};
  return {static_cast<int>(params.fullscreenWidth), static_cast<int>(params.fullscreenHeight)};
}

}  // namespace

bool D3D9Device::Init() {
  EngineParams& params = *EngineParams::Instance;
  const auto config = ReadDisplayConfig(params.saveFolder);
  if (config && params.applyDisplaySettings) config->ApplyTo(params);

  adapter = params.adapter;
  fullscreen = !params.windowed;
  showCursorFullscreen = params.showCursorFullscreen;
  multisampleType = params.multisampleType;
  multisampleQuality = params.multisampleQuality;

  window = params.hostWindow;
  if (!window && !CreateRendererWindow(params)) return false;
  appActive = true;
  settledSize_ = window->ClientSize();
  monitor_ = window->Monitor();

  presentParams_.size = fullscreen && ownWindow_ ? RequestedSize(params) : window->DrawableSize();
  presentParams_.vsync = params.vsync;
  if (!CreateDevice()) return false;

  lostManager = MakePooled<DeviceLostManager>(Pools::graphic, *this);
  frameCounter = 0;
  return true;
}

void D3D9Device::Shutdown() {
  ReleaseDevice();
  if (window && fullscreen) CaptureCursor(false);
  window = nullptr;
  ownWindow_.reset();
  lostManager.reset();
}

std::optional<DisplayConfig> D3D9Device::ReadDisplayConfig(std::string_view saveFolder) {
  const std::optional<std::string> folder = PrepareSaveFolder(saveFolder);
  const auto file = folder ? Host::InputFile::Open(*folder + "/Game.cfg") : std::nullopt;
  if (!file) return std::nullopt;

  DisplayConfig config;
  std::string text(std::min(file->Size(), kLargestConfigFile), '\0');
  if (file->ReadAt(0, {reinterpret_cast<uint8_t*>(text.data()), text.size()})) config.Parse(text);
  return config;
}

bool D3D9Device::CreateRendererWindow(const EngineParams& params) {
  ownWindow_ = Host::Window::Create({.title = params.windowTitle,
                                     .size = RequestedSize(params),
                                     .fullscreen = fullscreen,
                                     .monitor = adapter,
                                     .refreshRate = static_cast<int>(params.refreshRate)});
  window = ownWindow_.get();
  if (!window) {
    Host::ShowMessageBox("Fatal Error", "Unable to create the D3D9 renderer window.");
    return false;
  }
  window->Show();
  return true;
}

bool D3D9Device::CreateDevice() {
  if (adapter < 0 || adapter >= window->MonitorCount()) adapter = std::max(monitor_, 0);

  gpu = Host::Gpu::Create(*window);
  if (gpu) GrantMultisampling();
  if (!gpu || !gpu->Reset(presentParams_)) {
    gpu.reset();
    Host::ShowMessageBox("Fatal Error", "Unable to create the D3D9 device with the required settings.");
    return false;
  }

  lost = false;
  backBufferWidth = presentParams_.size.width;
  backBufferHeight = presentParams_.size.height;
  window->KeepDisplayAwake(fullscreen);
  if (fullscreen) CaptureCursor(true);
  return true;
}

void D3D9Device::GrantMultisampling() {
  const int levels =
      multisampleType != 0 ? gpu->MultisampleQualityLevels(static_cast<int>(multisampleType)) : 0;
  if (levels == 0) multisampleType = 0;
  multisampleQuality = std::min<uint32_t>(multisampleQuality, std::max(levels - 1, 0));
  presentParams_.samples = static_cast<int>(multisampleType);
}

void D3D9Device::ReleaseDevice() {
  if (gpu && gpu->LiveObjectCount() != 0)
    Host::ShowMessageBox("Error", "Some Direct3D9 objects wasn't destroyed.");
  gpu.reset();
  lost = true;
}

void D3D9Device::CaptureCursor(bool capture) {
  window->ConfineCursor(capture);
  if (!showCursorFullscreen) window->ShowCursor(!capture);
}

void D3D9Device::Present() {
  if (!lost && !gpu->Present()) lost = true;
}

bool D3D9Device::PumpMessages() {
  if (EngineParams::Instance->pumpMessages) {
    // A drag sends many sizes, and only the last is worth answering.
    std::optional<Host::Size> resized;
    while (const auto event = window->PollEvent()) {
      if (event->kind == Host::WindowEvent::Kind::Resized) resized = event->size;
      WindowProc(*event);
    }
    if (resized) OnResize(*resized);
  }
  return !std::exchange(quitPosted_, false);
}

void D3D9Device::WindowProc(const Host::WindowEvent& event) {
  using enum Host::WindowEvent::Kind;
  switch (event.kind) {
    case Closed: quitPosted_ = true; break;
    case Minimized: RunMainClock(false); break;
    case Maximized:
    case Restored:
      maximized_ = event.kind == Maximized;
      RunMainClock(appActive || !fullscreen);
      CheckMonitorChange();
      break;
    case Moved: CheckMonitorChange(); break;
    case Activated:
    case Deactivated: OnActivation(event.kind == Activated); break;
    case Resized: break;
  }
}

void D3D9Device::OnActivation(bool active) {
  if (std::exchange(appActive, active) == active || !fullscreen) return;
  CaptureCursor(active);
  RunMainClock(active);
}

void D3D9Device::OnResize(Host::Size size) {
  // The snap's own resize comes back as an event, and may be a pixel off 16:9.
  if (size.IsEmpty() || size == settledSize_) return;
  // A desktop that insists on its size answers the snap with the same one again.
  const bool snapRefused = size == std::exchange(snappedFrom_, {});
  if (!fullscreen && !maximized_ && ownWindow_ && !snapRefused) KeepWideScreen(size);
  settledSize_ = window->ClientSize();
}

void D3D9Device::KeepWideScreen(Host::Size size) {
  const float aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
  if (std::abs(aspect - kWideScreenAspect) <= kAspectTolerance) return;

  snappedFrom_ = size;
  const bool widthDragged = size.width != settledSize_.width;
  SetClientSize(widthDragged ? Host::Size{size.width, size.width * 9 / 16}
                             : Host::Size{size.height * 16 / 9, size.height});
}

bool D3D9Device::SetClientSize(Host::Size size) {
  const bool done = window->SetClientSize(size);
  settledSize_ = window->ClientSize();
  return done;
}

int GetDesktopWidth() { return GraphicGlobals::device->window->DesktopSize().width; }

int GetDesktopHeight() { return GraphicGlobals::device->window->DesktopSize().height; }

}  // namespace Tresk
