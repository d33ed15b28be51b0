#pragma once

#include <array>
#include <span>
#include <string>

#include "game/interface/menu/item.h"

/// A printf pattern with one whole number filled in: "LEVEL_%d".
std::string Numbered(const char* pattern, int number);

/// Fills `items` with the parent's direct children that the pattern names with 1, 2 and so on up to `count`;
/// null for those that are missing.
void FindNumberedItems(std::span<Menu::CItem*> items, Menu::CItem& parent, const char* pattern, size_t count);

/// The required items below `scope` that the pattern names with 1 to Count.
template <size_t Count, class Item = Menu::CItem>
std::array<Item*, Count> RequireNumbered(Menu::CItem& scope, const char* pattern) {
  std::array<Item*, Count> items{};
  int number = 0;
  for (Item*& item : items) item = &scope.Require<Item>(Numbered(pattern, ++number));
  return items;
}
