#include "game/framework/data/data_error.h"

#include <string>

#include "host/system/files.h"
#include "host/system/log.h"

void FatalFileError(std::string_view path, const char* contents) {
  const std::string name(path);
  if (Host::ResolvePath(path)) {
    Host::FatalError("Cannot load %s: \"%s\" is damaged or unreadable.", contents, name.c_str());
  }
  Host::FatalError("Cannot load %s: \"%s\" was not found in %s.", contents, name.c_str(),
                   Host::DescribeDataFolders().c_str());
}
