#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/names/interned_string.h"

namespace Tresk {

class ReflectionObject;

/// The named parts of an object whose properties tracks can animate: "camera", "light", "mesh_0_1_0".
class PropertyTargets {
 public:
  struct Entry {
    InternedString name;
    ReflectionObject* target = nullptr;
  };

  void Add(std::string_view name, ReflectionObject& target);
  void Clear();
  /// Null when there is no such part.
  ReflectionObject* Find(NameView name) const;

 private:
  Array<Entry> entries_{Pools::animation};
};

}  // namespace Tresk
