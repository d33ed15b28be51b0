#include "host/system/fatal_error.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/system/log.h"
#include "host/system/message_box.h"

namespace Host {

void FatalError(const Message& message) {
  SetLogSink(nullptr);
  ShowMessageBox("Fatal Error", message);
  // Other threads are still running, so static destructors must not.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

void FatalError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormattedText(format, arguments);
  va_end(arguments);
  FatalError(Message(text));
}

}  // namespace Host
