#pragma once

#include <span>
#include <string>

#include "authoring/byte_writer.h"

namespace Authoring {

struct ArchiveItem {
  std::string name;
  Bytes contents;
  bool compress = true;  ///< Where that makes it smaller.
};

Bytes WriteArchive(std::span<const ArchiveItem> items);

}  // namespace Authoring
