#pragma once

#include <cstddef>
#include <mutex>
#include <string_view>

#include "engine/core/containers/hash_map.h"
#include "engine/core/names/interned_string.h"

namespace Tresk {

enum class NameReference { Dynamic, Static };

/// Keeps one counted copy of every interned text. Safe on any thread; used through the handle classes.
class StringTable {
 public:
  StringTable(ContainerAllocator& allocator, size_t bucketRequest, size_t entryRoom);

  /// Adds a reference to the copy of `text`, which is made if there is none.
  NameView Intern(std::string_view text, NameReference kind);
  void AddRef(NameView name, NameReference kind);
  /// Erases the copy when this was the last reference of either kind.
  void ReleaseRef(NameView name, NameReference kind);

  size_t Size() const;

 private:
  NameView Insert(std::string_view text);
  void Erase(NameView name);

  mutable std::mutex lock_;
  ContainerAllocator& allocator_;
  NameMap<NameView> names_;
};

}  // namespace Tresk
