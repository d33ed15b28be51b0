#pragma once

#include <cstdint>
#include <optional>

#include "host/gpu/gpu_types.h"

namespace Tresk {

/// By their stored codes.
enum class TextureFormat : uint32_t {
  Unknown = 0,
  A8R8G8B8 = 21,
  X8R8G8B8 = 22,
  R5G6B5 = 23,
  D24S8 = 75,  ///< For depth buffers only.
  Dxt1 = 0x31545844,
  Dxt3 = 0x33545844,
  Dxt5 = 0x35545844,
};

/// Null for a code that is none of the above.
std::optional<Host::PixelFormat> ToPixelFormat(TextureFormat format);

enum class IndexFormat : uint32_t { Index16 = 101, Index32 = 102 };

enum class DevicePool : uint32_t {
  Default,  ///< Released before a device reset and made again after it.
  Managed,  ///< Survives a reset.
};

enum class DeviceUsage : uint32_t {
  Static,
  Dynamic,  ///< Written again and again.
  Target,   ///< Drawn into.
};

}  // namespace Tresk
