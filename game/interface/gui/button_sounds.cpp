/*
 * Keeps a list of sounds under a registry, the hash of a name and the hash of a page, and looks up
 * the one for a clicked item. Set replaces a matching entry or appends a new one, so a later call
 * overrides an earlier one. SoundOf tries keys from the narrowest to the widest.
 */
#include "game/interface/gui/button_sounds.h"

#include "game/interface/menu/page.h"

ButtonSounds::ButtonSounds(Tresk::ContainerAllocator& pool) : entries_(pool) {}

void ButtonSounds::Set(SoundRegistry registry, std::string_view name, std::string_view sound,
                       std::string_view page, bool perPage) {
  Entry added{registry, HashName(name), HashName(page), Tresk::InternedString(sound)};
  for (Entry& entry : entries_) {
    if (entry.registry == registry && entry.pageHash == added.pageHash &&
        (perPage || entry.nameHash == added.nameHash)) {
      entry.sound = added.sound;
      return;
    }
  }
  entries_.PushBack(std::move(added));
}

std::string_view ButtonSounds::SoundOf(const Menu::CItem& item) const {
  if (item.userValue == 0) return {};
  constexpr uint32_t kAny = HashName("");
  const SoundRegistry byParent =
      item.Kind() == ItemKind::Tab ? SoundRegistry::ParentOfTab : SoundRegistry::ParentOfButton;
  const struct {
    SoundRegistry registry;
    uint32_t name, page;
  } candidates[] = {
      {SoundRegistry::Button, item.NameHash(), item.Page().NameHash()},
      {SoundRegistry::Button, item.NameHash(), kAny},
      {byParent, item.Parent() ? item.Parent()->NameHash() : kAny, kAny},
      {byParent, kAny, kAny},
  };
  // The keys form the outer loop, so a narrow entry wins over a wide one whatever the order of the
  // Set calls. A sound for a button on any page, for example, is found by the second key, before
  // the default for all parents is tried.
  for (const auto& [registry, name, page] : candidates) {
    for (const Entry& entry : entries_) {
      if (entry.registry == registry && entry.nameHash == name && entry.pageHash == page)
        return entry.sound.Text();
    }
  }
  return {};
}

void ButtonSounds::Clear() { entries_.ClearAndShrink(); }
