#pragma once

#include <string_view>

/// Stops the program because the file at `path`, which holds `contents` ("the tunables"), cannot be loaded.
/// The message says whether the file is damaged or missing, and then where it was sought.
[[noreturn]] void FatalFileError(std::string_view path, const char* contents);
