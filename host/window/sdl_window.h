#pragma once

#include <cstdint>
#include <optional>

#include "host/system/quit_requests.h"
#include "host/window/window.h"

struct SDL_Window;

namespace Host {

/// The real window, fit for OpenGL. Private to the host layer.
class SdlWindow final : public Window {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  bool Open(const WindowDesc& desc, bool offscreen);
  SDL_Window* Handle() const { return window_; }

  void Show() override;
  std::optional<WindowEvent> PollEvent() override;
  Size ClientSize() const override;
  Size DrawableSize() const override;
  bool SetClientSize(Size size) override;
  bool IsMinimized() const override;
  int MonitorCount() const override;
  int Monitor() const override;
  Size DesktopSize() const override;
  Size DisplayModeSize() const override;
  void ShowCursor(bool show) override;
  void ConfineCursor(bool confine) override;
  void KeepDisplayAwake(bool awake) override;

 private:
  bool StartVideo(bool offscreen);
  void EnterFullscreen(const WindowDesc& desc);
  std::optional<WindowEvent> TakeFinishedResize();

  bool videoStarted_ = false;
  /// While the window's events are there to be read.
  std::optional<QuitRequestsHeard> quitRequestsHeard_;
  SDL_Window* window_ = nullptr;
  /// When a resize that has not been reported yet was last seen going on, in SDL's milliseconds.
  std::optional<uint64_t> lastResizing_;
};

}  // namespace Host
