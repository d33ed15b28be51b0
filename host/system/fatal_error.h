#pragma once

#include "host/system/message.h"

namespace Host {

/// The one route for errors after which the program cannot go on: the message goes to standard error and,
/// where there is a display, to a "Fatal Error" box (`ShowMessageBox`); then the process exits with a
/// failure status. A message that names a file or a folder quotes it through Message, so that the box can
/// break and shorten it. When the user has already asked the program to quit (`QuitRequested`: by a signal,
/// or by closing the window once the window has reported that), it exits without the box.
[[noreturn]] void FatalError(const Message& message);
/// Plain text, formatted as by printf: for the program's own errors, which quote no outside name.
[[noreturn, gnu::format(printf, 1, 2)]] void FatalError(const char* format, ...);

}  // namespace Host
