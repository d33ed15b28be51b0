#include "host/system/log.h"

#include <SDL.h>
#include <signal.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "host/system/backend.h"

namespace Host {
namespace {

using Line = std::array<char, 4096>;

std::mutex logLock;
LogSink* logSink = nullptr;

bool HasDisplay() {
  if (IsHeadless()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0))
    return false;
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

void Log(const char* format, ...) {
  Line line;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line.data(), line.size(), format, arguments);
  va_end(arguments);

  const std::lock_guard lock(logLock);
  if (logSink != nullptr) {
    logSink->Write(line.data());
  } else {
    std::fprintf(stderr, "%s\n", line.data());
  }
}

LogSink* SetLogSink(LogSink* sink) {
  const std::lock_guard lock(logLock);
  return std::exchange(logSink, sink);
}

void ShowMessageBox(const char* caption, const char* text) {
  Log("%s: %s", caption, text);
  if (!HasDisplay()) return;
  // The window system's handler only notes a termination request for the main loop, which does not run while
  // the box waits, so until it is dismissed the request ends the program.
  struct sigaction terminate = {}, previous = {};
  terminate.sa_handler = SIG_DFL;
  sigaction(SIGTERM, &terminate, &previous);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
  sigaction(SIGTERM, &previous, nullptr);
}

void FatalError(const char* format, ...) {
  Line message;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message.data(), message.size(), format, arguments);
  va_end(arguments);

  SetLogSink(nullptr);
  ShowMessageBox("Fatal Error", message.data());
  // Other threads are still running, so static destructors must not.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace Host
