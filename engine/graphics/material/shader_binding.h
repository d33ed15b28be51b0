#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/names/interned_string.h"

namespace Tresk {

struct ShaderResource;

class ShaderBinding {
 public:
  explicit ShaderBinding(const ShaderResource& record) : shader(&record) {}

  const ShaderResource* const shader;
};

}  // namespace Tresk
