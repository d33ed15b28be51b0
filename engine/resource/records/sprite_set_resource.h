#pragma once

#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

/// (ua, va) is the top-left texture coordinate and (ub, vb) the bottom-right.
struct SpriteFrame {
  InternedString name{};
  float ua = 0;
  float va = 0;
  float ub = 0;
  float vb = 0;
};

struct SpriteSetResource {
  std::string_view entryName{};
  TextureHandle texture{};
  std::span<const SpriteFrame> frames{};
};

}  // namespace Tresk
