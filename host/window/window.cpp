/*
 * Picks the headless window or the SDL one by the backend, reading the offscreen flag at creation.
 */
#include "host/window/window.h"

#include "host/system/backend.h"
#include "host/window/headless_window.h"
#include "host/window/sdl_window.h"

namespace Host {
namespace {

bool offscreenDisplay = false;

}  // namespace

void UseOffscreenDisplay(bool offscreen) { offscreenDisplay = offscreen; }

std::unique_ptr<Window> Window::Create(const WindowDesc& desc) {
  if (IsHeadless()) return std::make_unique<HeadlessWindow>(desc);
  auto window = std::make_unique<SdlWindow>();
  // On failure the destructor still runs and shuts down the video that Open had started.
  if (!window->Open(desc, offscreenDisplay)) return nullptr;
  return window;
}

}  // namespace Host
