#pragma once

#include <optional>
#include <string>

#include "host/window/window.h"
#include "tests/support/picture.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// An X server of the test's own, without a window manager. While it lives, real windows open on it: those of
/// this process, a RenderStage's too, and those of programs that it starts. Declare it before the engine.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Host::Size size);
  ~VirtualDisplay();

  static bool IsRunning();

  /// What a person would see on the screen.
  Picture Screen() const;
  /// Plays the user, e.g. "key Escape" or "mousemove 10 20 click 1". False when that fails.
  static bool RunXdotool(const std::string& arguments);
  /// How many windows are shown on the screen, whoever made them.
  static int CountWindows();

  /// Where a window lies on the screen, in pixels from its top left corner.
  struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  /// Of the first window with that title, as the window system's own listing gives it; none without one.
  static std::optional<Place> PlaceOfWindow(const std::string& title);
  /// Asks every shown window of that title to close, as a window manager does for its title bar's button,
  /// and gives how many were asked.
  static int CloseWindow(const std::string& title);

 private:
  std::string StartServer(Host::Size size);

  TempFolder folder_;
  int server_ = -1;
  ScopedVariable display_;
  ScopedVariable driver_{"SDL_VIDEODRIVER", "x11"};
};

}  // namespace Testing
