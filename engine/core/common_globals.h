#pragma once

#include <cstddef>

namespace Tresk {

class StringTable;

/// The core module: the name table, in Pools::common, and the well-known names.
struct CommonGlobals {
  static bool Init(size_t nameTableBuckets, size_t nameTableEntries);
  static void Shutdown();

  /// Null while the module is down.
  static StringTable* Names();
};

}  // namespace Tresk
