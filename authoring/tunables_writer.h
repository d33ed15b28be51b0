#pragma once

#include <span>
#include <string>

#include "authoring/byte_writer.h"

namespace Authoring {

struct TunableValue {
  /// In any letter case; it is stored in lower case.
  std::string name;
  float value = 0;
};

/// The contents of "Assets/Config/Config.dat". Of two equal names the game takes the first. A name that is
/// too long, or more names than the game has room for, is a fatal error.
Bytes WriteTunables(std::span<const TunableValue> tunables);

}  // namespace Authoring
