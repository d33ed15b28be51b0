#include "host/system/message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "host/system/backend.h"
#include "host/system/log.h"
#include "host/system/quit_requests.h"

namespace Host {
namespace {

// The box's measures, as SDL's box on X11 draws it, taken from the boxes that texts of known lengths made on
// an Xvfb screen: an ASCII text makes a box 30 + 7 px wide for each character of its longest line and
// 82 + 15 px tall for each line. A line that holds any character which the box's font lacks, "…" and CJK
// among them, draws that from another font, 17 px wide, and the box grows by 6 px and its lines to 18 px,
// with 88 px around them. Every other character counts as such a wide one, since which ones the font has
// depends on the display.
constexpr int kNarrowGlyphWidth = 7;
constexpr int kWideGlyphWidth = 17;
constexpr int kBoxSideMargins = 36;
constexpr int kLineHeight = 18;
constexpr int kBoxFixedHeight = 88;
// A window manager frames the box and gives it a title bar, which a bare X server does not show.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;
/// The screen that a box is fitted to when the display's own size cannot be read.
constexpr int kFallbackScreenWidth = 640;
constexpr int kFallbackScreenHeight = 480;

bool HasDisplay() {
  if (IsHeadless()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0))
    return false;
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

/// The process that shows a box, while this thread waits for it; 0 otherwise. A child has its creator's copy.
thread_local pid_t boxOwner = 0;

/// Runs in every new child. One made by the thread that shows a box is the box's, and must not outlive us;
/// the children that it makes in turn are its own.
void BindBoxToItsOwner() {
  const pid_t owner = std::exchange(boxOwner, 0);
  if (owner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // An owner that ended before the line above is not signalled for.
  if (getppid() != owner) _exit(EXIT_FAILURE);
}

/// The size of the first display, on which the window system centres a box that has no parent window.
std::pair<int, int> ScreenOfTheBox() {
  const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return {kFallbackScreenWidth, kFallbackScreenHeight};
  SDL_Rect bounds = {};
  const bool read = SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0;
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!read) return {kFallbackScreenWidth, kFallbackScreenHeight};
  return {bounds.w, bounds.h};
}

/// Shows the box and waits until it is dismissed, or until the program ends.
void ShowBoxUntilDismissed(const char* caption, const char* text) {
  static const bool bound = pthread_atfork(nullptr, nullptr, BindBoxToItsOwner) == 0;
  // The window system may show the box from a child process, which holds the program's connection to the
  // display, its windows with it, for as long as it lives.
  boxOwner = bound ? getpid() : 0;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
  boxOwner = 0;
}

}  // namespace

void ShowMessageBox(const char* caption, const Message& message) {
  LogLine(std::string(caption) + ": " + BreakIntoLines(message));
  if (!HasDisplay()) return;
  // The window's events, where a request to quit is seen, are not read while the box waits, so from here
  // on a request ends the program. One that came before means the user no longer waits for anything.
  const QuitRequestsEndTheProgram quitsEndTheProgram;
  if (QuitRequested()) return;
  // The box is as wide as its longest line and as tall as its lines, and the window system places it
  // without regard to the screen's edges.
  const auto [screenWidth, screenHeight] = ScreenOfTheBox();
  const std::string lines = FitIntoLines(message, MessageBoxRoom(screenWidth, screenHeight));
  ShowBoxUntilDismissed(caption, lines.c_str());
}

void ShowMessageBox(const char* caption, const char* text) { ShowMessageBox(caption, Message(text)); }

TextRoom MessageBoxRoom(int screenWidth, int screenHeight) {
  const int width = screenWidth - kBoxSideMargins - kFrameWidth;
  const int lines = (screenHeight - kBoxFixedHeight - kFrameHeight) / kLineHeight;
  return {.columns = kMessageLineWidth,
          .lineWidth = static_cast<size_t>(std::max(width, kWideGlyphWidth)),
          .narrow = kNarrowGlyphWidth,
          .wide = kWideGlyphWidth,
          .lines = static_cast<size_t>(std::max(lines, 1))};
}

}  // namespace Host
