/*
 * Words the fatal messages for data that cannot be loaded and ends the program with them. Both
 * functions look at the disk only after the load has failed, to tell a damaged file from a missing
 * one and from a start folder that is gone.
 */
#include "game/framework/data/data_error.h"

#include <optional>
#include <string>

#include "host/system/fatal_error.h"
#include "host/system/files.h"
#include "host/system/message.h"

namespace {

constexpr const char* kStartFolderGone = "the folder that the game was started from no longer exists";

}  // namespace

void FatalFileError(std::string_view path, const char* contents) {
  Host::Message message;
  message.AddQuoted(path);
  // A path that resolves means that the file is there, so its contents must be at fault.
  if (Host::ResolvePath(path)) {
    message.Add(" is damaged or unreadable");
  } else if (const std::optional<std::string> folders = Host::DescribeDataFolders()) {
    message.Add(" was not found in ").AddQuoted(*folders);
  } else {
    message.Add(" was not found, since ").Add(kStartFolderGone);
  }
  Host::FatalError(message.Add(": cannot load ").Add(contents).Add("."));
}

void FatalNoGameData(std::string_view path) {
  const std::optional<std::string> folders = Host::DescribeDataFolders();
  // This call does not return, so `folders` holds a value from here on.
  if (!folders) FatalFileError(path, "the game's data");
  Host::FatalError(Host::Message()
                       .AddQuoted(path)
                       .Add(" was not found in ")
                       .AddQuoted(*folders)
                       .Add(", which holds no game data. The game starts from its data folder "
                            "(build/release/data), as scripts/play.sh does."));
}
