#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/names/interned_string.h"

namespace Menu {
class CItem;
}

namespace ButtonSound {
inline constexpr std::string_view kStay = "MENUS/BUTTON_CLIC_STAY";
inline constexpr std::string_view kBack = "MENUS/BUTTON_CLIC_BACK";
inline constexpr std::string_view kChange = "MENUS/BUTTON_CLIC_CHANGE";
}  // namespace ButtonSound

/// What the name of an entry names.
enum class SoundRegistry { Button, ParentOfButton, ParentOfTab };

/// Which sound event belongs to a click. The game loads no sound events, so none is played.
class ButtonSounds {
 public:
  explicit ButtonSounds(Tresk::ContainerAllocator& pool);

  /// An empty page name stands for any page, and an empty name for any item. With `perPage` the entry that is
  /// replaced is chosen by its page alone.
  void Set(SoundRegistry registry, std::string_view name, std::string_view sound, std::string_view page = {},
           bool perPage = false);
  /// The most specific entry for a button or a tab; empty for one whose user value is 0.
  std::string_view SoundOf(const Menu::CItem& item) const;
  void Clear();

 private:
  struct Entry {
    SoundRegistry registry = SoundRegistry::Button;
    uint32_t nameHash = 0;
    uint32_t pageHash = 0;
    Tresk::InternedString sound;
  };

  Tresk::Array<Entry> entries_;
};
