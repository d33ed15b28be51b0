#pragma once

#include <cstdint>
#include <string_view>

namespace Menu {
class CPage;
}

/// Masks that choose among a layer's lists of shown pages.
namespace PageLists {
inline constexpr uint32_t kBackground = 1;
inline constexpr uint32_t kStack = 2;
inline constexpr uint32_t kFade = 4;
/// Runs a refresh pass after clearing.
inline constexpr uint32_t kRefresh = 8;
inline constexpr uint32_t kAll = kBackground | kStack | kFade | kRefresh;
}  // namespace PageLists

// TODO: the layouts and the lists of shown pages.
class PageLayer {
 public:
  /// `packageId` is the engine's, and 0 for a layout without a package.
  bool LoadLayout(std::string_view /*packagePath*/, uint32_t /*packageId*/) { return true; }
  void UnloadLayout(std::string_view /*packagePath*/) {}

  Menu::CPage* ShowPage(std::string_view /*name*/, float /*fadeTime*/, bool /*keepActive*/ = false) {
    return nullptr;
  }
  void HidePage(Menu::CPage&, float /*fadeTime*/) {}
  Menu::CPage* FindPage(std::string_view /*name*/) const { return nullptr; }
  Menu::CPage* GetTopPage() const { return nullptr; }
  void ClearPages(uint32_t /*lists*/) {}
};
