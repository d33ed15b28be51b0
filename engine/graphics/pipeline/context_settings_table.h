#pragma once

#include <optional>

#include "engine/core/containers/sparse_array.h"
#include "engine/graphics/device/context_settings.h"

namespace Tresk {

/// The render-state presets of a pipeline. An index stays valid until it is removed, and is then reused.
class ContextSettingsTable {
 public:
  ContextSettingsTable();

  /// Stores a copy and returns its index; kNoIndex for a record that is marked free.
  int Add(const ContextSettings& settings);
  /// Frees the slot and returns what stood there, if anything did.
  std::optional<ContextSettings> Remove(int index);
  /// Null for a free slot or an index outside the table.
  const ContextSettings* Find(int index) const;

 private:
  SparseArray<std::optional<ContextSettings>> slots_;
};

}  // namespace Tresk
