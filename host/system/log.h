#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace Host {

/// Writes one line, formatted as by printf and however long, to standard error. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);
/// Writes the text as it is, as one line.
void LogLine(std::string_view line);

/// Receives the log's lines in place of standard error, one at a time, on the thread that logs.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(std::string_view line) = 0;
};

/// Null restores standard error. Returns the sink that was set before.
LogSink* SetLogSink(LogSink* sink);

/// The text that printf would write for the format and its arguments, whatever its length.
std::string FormattedText(const char* format, va_list arguments);

}  // namespace Host
