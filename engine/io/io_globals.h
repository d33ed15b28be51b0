#pragma once

#include <span>
#include <string>

namespace Tresk {

class FileManager;

/// The file module.
struct IOGlobals {
  /// False when an archive cannot be mounted or the file manager's thread cannot start.
  static bool Init(std::span<const std::string> archiveNames);
  static void Shutdown();

  /// Only while the module is up.
  static FileManager& Files();
};

}  // namespace Tresk
