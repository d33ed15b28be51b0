#include "host/window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "host/system/log.h"
#include "host/window/driver_leaks.h"
#include "host/window/sdl_events.h"

namespace Host {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr Size kSmallestWindow{160, 90};
/// Time for the window manager to have its last word on a size.
constexpr uint64_t kResizeSettlingMilliseconds = 200;

SdlEventListener eventListener = nullptr;
void* eventListenerUser = nullptr;
/// The requests to quit that a window has reported, whichever window it was.
unsigned reportedQuitRequests = 0;
/// Whether the last event read closed a window. SDL follows the close of its last one with SDL_QUIT.
bool windowJustClosed = false;

bool IsInvisible(std::string_view driver) { return driver == kOffscreenDriver || driver == "dummy"; }

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  using enum WindowEvent::Kind;
  if (event.type == SDL_QUIT) return WindowEvent{Closed};
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return WindowEvent{Closed};
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Minimized};
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent{Maximized};
    case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Restored};
    case SDL_WINDOWEVENT_MOVED: return WindowEvent{Moved};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Activated};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Deactivated};
    default: return std::nullopt;
  }
}

/// Whether the event only repeats the request of the one before: the quit that follows a window's close.
bool RepeatsTheClose(const SDL_Event& event) {
  const bool closes = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
  return std::exchange(windowJustClosed, closes) && event.type == SDL_QUIT;
}

Size ModeSize(int (*getMode)(int, SDL_DisplayMode*), int monitor) {
  SDL_DisplayMode mode{};
  getMode(std::max(monitor, 0), &mode);
  return {mode.w, mode.h};
}

}  // namespace

void SetSdlEventListener(SdlEventListener listener, void* user) {
  eventListener = listener;
  eventListenerUser = user;
}

SdlWindow::~SdlWindow() {
  KeepDriversLoadedForLeakCheck();
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::StartVideo(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool invisibleRequested = requested && IsInvisible(requested);
  KeepQuitSignalsFromTheWindowSystem();
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);

  if (!videoStarted_) {
    Log("Cannot reach the display: %s", SDL_GetError());
    return false;
  }
  // Without a display SDL falls back to a driver that would leave the program running unseen.
  if (IsInvisible(SDL_GetCurrentVideoDriver()) && !invisibleRequested) {
    Log("There is no display to open a window on.");
    return false;
  }
  quitRequestsHeard_.emplace();
  return true;
}

bool SdlWindow::Open(const WindowDesc& desc, bool offscreen) {
  if (!StartVideo(offscreen)) return false;

  // Frames are drawn into buffers of the device's own, so the window needs no depth.
  SDL_GL_ResetAttributes();
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const int monitor = desc.monitor > 0 && desc.monitor < MonitorCount() ? desc.monitor : 0;
  const int anywhere = SDL_WINDOWPOS_UNDEFINED_DISPLAY(monitor);
  SDL_Rect frame{anywhere, anywhere, desc.size.width, desc.size.height};
  // It then fills the screen even where no window manager answers the request for that.
  if (desc.fullscreen) SDL_GetDisplayBounds(monitor, &frame);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(desc.title.c_str(), frame.x, frame.y, frame.w, frame.h, flags);
  if (!window_) {
    Log("Cannot make a window: %s", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, std::min(kSmallestWindow.width, desc.size.width),
                           std::min(kSmallestWindow.height, desc.size.height));
  if (desc.fullscreen) EnterFullscreen(desc);
  return true;
}

void SdlWindow::EnterFullscreen(const WindowDesc& desc) {
  const SDL_DisplayMode wanted{0, desc.size.width, desc.size.height, desc.refreshRate, nullptr};
  SDL_DisplayMode closest{};
  const bool modeSet = SDL_GetClosestDisplayMode(Monitor(), &wanted, &closest) &&
                       SDL_SetWindowDisplayMode(window_, &closest) == 0 &&
                       SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
  if (!modeSet) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Show() { SDL_ShowWindow(window_); }

std::optional<WindowEvent> SdlWindow::PollEvent() {
  if (const unsigned requests = QuitRequestCount(); requests != reportedQuitRequests) {
    reportedQuitRequests = requests;
    return WindowEvent{WindowEvent::Kind::Closed};
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (eventListener) eventListener(event, eventListenerUser);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED)
      lastResizing_ = SDL_GetTicks64();
    if (RepeatsTheClose(event)) continue;
    const std::optional<WindowEvent> translated = Translate(event);
    // Counted, so that a fatal error knows that the user no longer waits for its box, and reported here.
    if (translated && translated->kind == WindowEvent::Kind::Closed) {
      CountQuitRequest();
      ++reportedQuitRequests;
    }
    if (translated) return translated;
  }
  return TakeFinishedResize();
}

/// While the user holds the frame, the window manager would undo any size that we set in answer.
std::optional<WindowEvent> SdlWindow::TakeFinishedResize() {
  if (!lastResizing_) return std::nullopt;
  const uint64_t now = SDL_GetTicks64();
  if (SDL_GetGlobalMouseState(nullptr, nullptr) != 0) lastResizing_ = now;
  if (now - *lastResizing_ < kResizeSettlingMilliseconds) return std::nullopt;
  lastResizing_.reset();
  return WindowEvent{WindowEvent::Kind::Resized, ClientSize()};
}

Size SdlWindow::ClientSize() const {
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

Size SdlWindow::DrawableSize() const {
  Size size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

bool SdlWindow::SetClientSize(Size size) {
  if (size.IsEmpty()) return false;
  SDL_RestoreWindow(window_);
  SDL_SetWindowSize(window_, size.width, size.height);
  return ClientSize() == size;
}

bool SdlWindow::IsMinimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

int SdlWindow::MonitorCount() const { return SDL_GetNumVideoDisplays(); }

int SdlWindow::Monitor() const { return std::max(SDL_GetWindowDisplayIndex(window_), -1); }

Size SdlWindow::DesktopSize() const { return ModeSize(SDL_GetDesktopDisplayMode, Monitor()); }

Size SdlWindow::DisplayModeSize() const { return ModeSize(SDL_GetCurrentDisplayMode, Monitor()); }

void SdlWindow::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::ConfineCursor(bool confine) {
  SDL_SetWindowMouseGrab(window_, confine ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::KeepDisplayAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace Host
