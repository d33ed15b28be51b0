#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"

namespace Tresk {

struct ShaderDesc;

inline constexpr uint32_t kLastEngineParameterId = 35;

/// A shader entry. Its slot holds the ShaderBinding made over this record.
struct ShaderResource {
  std::string_view entryName{};
  ShaderDesc* descriptor = nullptr;
  std::span<const InternedString> names{};
  /// Each is 1 to kLastEngineParameterId.
  std::span<const uint32_t> engineParameterIds{};
};

}  // namespace Tresk
