#include "game/framework/data/data_error.h"

#include <string>

#include "host/system/files.h"
#include "host/system/log.h"
#include "host/system/message.h"

void FatalFileError(std::string_view path, const char* contents) {
  Host::Message message;
  message.AddQuoted(path);
  if (Host::ResolvePath(path)) {
    message.Add(" is damaged or unreadable");
  } else {
    message.Add(" was not found in ").AddQuoted(Host::DescribeDataFolders());
  }
  Host::FatalError(message.Add(": cannot load ").Add(contents).Add("."));
}

void FatalNoGameData(std::string_view path) {
  Host::FatalError(Host::Message()
                       .AddQuoted(path)
                       .Add(" was not found in ")
                       .AddQuoted(Host::DescribeDataFolders())
                       .Add(", which holds no game data. The game starts from its data folder "
                            "(build/release/data), as scripts/play.sh does."));
}
