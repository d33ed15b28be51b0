#include "engine/graphics/device/device_formats.h"

namespace Tresk {

std::optional<Host::PixelFormat> ToPixelFormat(TextureFormat format) {
  switch (format) {
    case TextureFormat::A8R8G8B8: return Host::PixelFormat::Bgra8;
    case TextureFormat::X8R8G8B8: return Host::PixelFormat::Bgrx8;
    case TextureFormat::R5G6B5: return Host::PixelFormat::Rgb565;
    case TextureFormat::D24S8: return Host::PixelFormat::Depth24Stencil8;
    case TextureFormat::Dxt1: return Host::PixelFormat::Dxt1;
    case TextureFormat::Dxt3: return Host::PixelFormat::Dxt3;
    case TextureFormat::Dxt5: return Host::PixelFormat::Dxt5;
    default: return std::nullopt;
  }
}

}  // namespace Tresk
