#pragma once

#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"
#include "engine/resource/records/object_description.h"

namespace Tresk {

/// The recipe of a game object.
struct GoModelData {
  std::string_view entryName{};
  InternedString typeName{};
  std::span<const ComponentDescription> components{};
};

}  // namespace Tresk
