#pragma once

#include <string>
#include <string_view>

namespace Tresk {

/// "<prefix>_<n>", where n counts the calls of the whole process, so that no two nodes named at run time
/// collide in a scene's name map. The count is never reset. Main thread only.
inline std::string MakeUniqueNodeName(std::string_view prefix) {
  static unsigned counter = 0;
  return std::string(prefix) + '_' + std::to_string(counter++);
}

}  // namespace Tresk
