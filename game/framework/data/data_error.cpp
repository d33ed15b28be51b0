#include "game/framework/data/data_error.h"

#include <string>

#include "host/system/files.h"
#include "host/system/log.h"

void FatalFileError(std::string_view path, const char* contents) {
  const std::string name(path);
  if (Host::ResolvePath(path)) {
    Host::FatalError("\"%s\" is damaged or unreadable: cannot load %s.", name.c_str(), contents);
  }
  Host::FatalError("\"%s\" was not found in \"%s\": cannot load %s.", name.c_str(),
                   Host::DescribeDataFolders().c_str(), contents);
}

void FatalNoGameData(std::string_view path) {
  const std::string name(path);
  Host::FatalError(
      "\"%s\" was not found in \"%s\", which holds no game data. The game starts from its data folder "
      "(build/release/data), as scripts/play.sh does.",
      name.c_str(), Host::DescribeDataFolders().c_str());
}
