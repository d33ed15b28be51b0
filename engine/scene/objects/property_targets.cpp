/*
 * Keeps names with unowned pointers in a list searched from the front; a name added twice stays
 * twice, and Find() returns the earlier entry.
 */
#include "engine/scene/objects/property_targets.h"

namespace Tresk {

void PropertyTargets::Add(std::string_view name, ReflectionObject& target) {
  entries_.PushBack({InternedString(name), &target});
}

void PropertyTargets::Clear() { entries_.Clear(); }

ReflectionObject* PropertyTargets::Find(NameView name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.target;
  }
  return nullptr;
}

}  // namespace Tresk
