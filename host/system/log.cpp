/*
 * Formats log text and hands the finished line to the sink that is set, else to standard error;
 * one mutex guards both the sink pointer and the writing.
 */
#include "host/system/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Host {
namespace {

std::mutex logLock;
LogSink* logSink = nullptr;

}  // namespace

void Log(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string line = FormattedText(format, arguments);
  va_end(arguments);
  LogLine(line);
}

void LogLine(std::string_view line) {
  // Held during Write, so a sink must not log or call SetLogSink from there: the mutex is not
  // recursive.
  const std::lock_guard lock(logLock);
  if (logSink != nullptr) {
    logSink->Write(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

LogSink* SetLogSink(LogSink* sink) {
  const std::lock_guard lock(logLock);
  return std::exchange(logSink, sink);
}

std::string FormattedText(const char* format, va_list arguments) {
  // Measuring uses up its argument list, so it gets a copy and `arguments` stays fresh for the
  // second pass.
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

}  // namespace Host
