#pragma once

#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"
#include "engine/resource/records/object_description.h"

namespace Tresk {

struct PhysicAttachment {
  InternedString name{};                           ///< May be null.
  const ObjectDescription* description = nullptr;  ///< May be null.
};

struct PhysicShape : PhysicAttachment {
  const PhysicShape* children = nullptr;
  size_t childCount = 0;
};

struct PhysicBody {
  std::span<const PhysicShape> shapes{};
  std::span<const PhysicAttachment> attachments{};
};

/// The names and descriptions of a physics set-up. The engine simulates none, so its numbers are not decoded.
struct PhysicSystemResource {
  std::string_view entryName{};
  std::span<const PhysicBody> bodies{};
};

}  // namespace Tresk
