/*
 * Builds item names from a pattern and a number, and uses them to look up a row of children.
 */
#include "game/interface/menu/numbered_items.h"

#include <algorithm>

#include "engine/core/text_format.h"

std::string Numbered(const char* pattern, int number) {
  char name[256];
  Tresk::FormatString(name, pattern, number);
  return name;
}

void FindNumberedItems(std::span<Menu::CItem*> items, Menu::CItem& parent, const char* pattern,
                       size_t count) {
  int number = 0;
  // With a count of 5 and room for 3, only numbers 1 to 3 are looked up.
  for (Menu::CItem*& item : items.first(std::min(count, items.size())))
    item = parent.FindChild(Numbered(pattern, ++number));
}
