#pragma once

#include <string_view>

/// Stops the program because the file at `path`, which holds `contents` ("the game's settings"), cannot be
/// loaded. The message says whether the file is damaged or missing, and then where it was sought, or that
/// the folder that the game was started from no longer exists.
[[noreturn]] void FatalFileError(std::string_view path, const char* contents);

/// Stops the program because the folder where data is sought holds none of the game's: not even the file at
/// `path`, the first that it reads. The message names the file and the folder, and says where to start it;
/// as FatalFileError, when the folder no longer exists.
[[noreturn]] void FatalNoGameData(std::string_view path);
