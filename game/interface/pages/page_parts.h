#pragma once

#include <array>
#include <string>

#include "game/interface/menu/item.h"

/// The visuals of a button that can be used.
inline constexpr std::array<const char*, 3> kLiveVisuals = {"BASIC", "CLIC", "SELECT"};

/// A printf pattern with one whole number filled in: "LEVEL_%d".
std::string Numbered(const char* pattern, int number);

/// The required items below `scope` that the pattern names with 1, 2 and so on.
template <size_t Count, class Item = Menu::CItem>
std::array<Item*, Count> RequireNumbered(Menu::CItem& scope, const char* pattern) {
  std::array<Item*, Count> items{};
  for (size_t i = 0; i < Count; ++i)
    items[i] = &scope.Require<Item>(Numbered(pattern, static_cast<int>(i) + 1));
  return items;
}

/// Gives one picture the other's frame; nothing happens unless both are pictures.
void CopyPicture(Menu::CItem& target, Menu::CItem& source);

/// Writes the treasures and the compass marks of the whole campaign into the "TEXT" of two counters.
void ShowProgressCounters(Menu::CItem& book, Menu::CItem& compass);

/// 0 on a 4:3 screen, rising to 1 at 16:9.
float ScreenWideness();
