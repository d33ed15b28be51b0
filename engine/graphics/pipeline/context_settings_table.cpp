/*
 * Keeps copies of render-state presets in a sparse array, with Find as the check that Remove
 * relies on.
 */
#include "engine/graphics/pipeline/context_settings_table.h"

#include "engine/core/memory/module_pools.h"

namespace Tresk {

ContextSettingsTable::ContextSettingsTable() : slots_(Pools::graphic) {}

int ContextSettingsTable::Add(const ContextSettings& settings) {
  return settings.slotState == SlotState::Free ? kNoIndex : slots_.Add(settings);
}

std::optional<ContextSettings> ContextSettingsTable::Remove(int index) {
  if (!Find(index)) return std::nullopt;
  return slots_.RemoveAt(index);
}

const ContextSettings* ContextSettingsTable::Find(int index) const {
  // The range is tested before the slot is read, and an empty slot gives null.
  if (index < 0 || static_cast<size_t>(index) >= slots_.Top() || !slots_[index]) return nullptr;
  return &*slots_[index];
}

}  // namespace Tresk
