#pragma once

#include <string_view>

#include "host/system/message_lines.h"

namespace Host {

/// Writes one line, formatted as by printf and however long, to standard error. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

/// Receives the log's lines in place of standard error, one at a time, on the thread that logs.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(std::string_view line) = 0;
};

/// Null restores standard error. Returns the sink that was set before.
LogSink* SetLogSink(LogSink* sink);

/// Logs the message whole, broken into lines of kMessageLineWidth characters (`BreakIntoLines`), and, where
/// there is a display, shows it in a box until the box is dismissed. The box fits the screen that it appears
/// on: its lines are broken for that screen's width, and a message that needs more lines than the screen
/// holds has its longest quoted path shortened in the middle (`FitIntoLines`).
void ShowMessageBox(const char* caption, const Message& message);
/// Plain text, which quotes nothing.
void ShowMessageBox(const char* caption, const char* text);

/// What a message box has room for on a screen of that size in pixels, with its button and margins.
TextRoom MessageBoxRoom(int screenWidth, int screenHeight);

/// The one route for errors after which the program cannot go on: the message goes to standard error and to
/// a "Fatal Error" box (`ShowMessageBox`), then the process exits with a failure status. A message that
/// names a file or a folder quotes it through Message, so that the box can break and shorten it.
[[noreturn]] void FatalError(const Message& message);
/// Plain text, formatted as by printf: for the program's own errors, which quote no outside name.
[[noreturn, gnu::format(printf, 1, 2)]] void FatalError(const char* format, ...);

}  // namespace Host
