#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Host {

/// Makes real windows from now on invisible ones, which have pixels but need no display.
void UseOffscreenDisplay(bool offscreen);

struct Size {
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const Size&) const = default;
};

struct WindowDesc {
  std::string title;
  Size size;  ///< Of the client area; in full screen, of the display mode.
  bool fullscreen = false;
  int monitor = -1;     ///< One that does not exist leaves the choice to the system.
  int refreshRate = 0;  ///< Hertz, in full screen; 0 is the monitor's own.
};

struct WindowEvent {
  enum class Kind { Closed, Minimized, Maximized, Restored, Resized, Moved, Activated, Deactivated };

  Kind kind = Kind::Closed;
  Size size = {};  ///< The new client size, for Resized, which a real window sends once the user has let go.
};

/// A window that a Gpu can draw into. It starts hidden. Main thread only.
class Window {
 public:
  /// A window of the selected backend. Null when there is no display or the window cannot be made; the reason
  /// is logged.
  static std::unique_ptr<Window> Create(const WindowDesc& desc);

  virtual ~Window() = default;

  virtual void Show() = 0;

  /// The next waiting event. Input events met on the way go to the input layer. Where the window is real, a
  /// request to quit comes as Closed, and no request twice: the user's close of the window, which it counts
  /// as such a request (`CountQuitRequest`), and SIGTERM or SIGINT (see `QuitRequestsHeard`).
  virtual std::optional<WindowEvent> PollEvent() = 0;

  /// In the coordinates of the mouse pointer.
  virtual Size ClientSize() const = 0;
  /// In pixels: larger than the client size on a dense display.
  virtual Size DrawableSize() const = 0;
  /// Restores the window and resizes it, keeping its top left corner.
  virtual bool SetClientSize(Size size) = 0;
  virtual bool IsMinimized() const = 0;

  virtual int MonitorCount() const = 0;
  /// The monitor that shows most of the window, or -1 when that is unknown.
  virtual int Monitor() const = 0;
  /// That monitor's desktop resolution, and its resolution at present.
  virtual Size DesktopSize() const = 0;
  virtual Size DisplayModeSize() const = 0;

  virtual void ShowCursor(bool show) = 0;
  virtual void ConfineCursor(bool confine) = 0;
  virtual void KeepDisplayAwake(bool awake) = 0;
};

}  // namespace Host
