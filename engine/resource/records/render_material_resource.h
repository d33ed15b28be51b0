#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

class PropertyList;

inline constexpr uint32_t kMaterialLayerCount = 20;

struct RenderMaterialResource {
  std::string_view entryName{};
  /// Never null. The value of a texture property is its TTexture, or null.
  PropertyList* defaults = nullptr;
  ShaderHandle shader{};
  bool cullingEnabled = false;
  std::span<const InternedString> techniques{};
  uint32_t defaultIndex = 0;  ///< Always names one of the techniques.
  uint32_t layer = 0;         ///< Below kMaterialLayerCount.
  /// Left by the package tools; material instances carry them unchanged.
  std::array<uint32_t, 2> userWords{};
};

}  // namespace Tresk
