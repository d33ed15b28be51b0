#pragma once

#include <cstdint>

#include "engine/resource/records/texture_resource.h"

namespace Host {
class GpuTexture;
}

namespace Tresk {

/// Anything that materials, the UI and effects can sample.
class TTexture {
 public:
  TTexture() = default;
  TTexture(const TTexture&) = delete;
  TTexture& operator=(const TTexture&) = delete;
  virtual ~TTexture() = default;

  /// What to bind now; null when the device has none. Only render textures have an `index` above 0.
  virtual Host::GpuTexture* GetD3DTexture(uint32_t index = 0) const = 0;

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t faceCount = 1;
  uint32_t lastMipLevel = 0;
  const TextureResource* record = nullptr;  ///< Null unless it comes from a package.
};

/// A package's texture. The record must outlive it.
class TStaticTexture final : public TTexture {
 public:
  explicit TStaticTexture(const TextureResource& resource);

  Host::GpuTexture* GetD3DTexture(uint32_t index = 0) const override;

  TextureKind kind = TextureKind::Flat;
};

}  // namespace Tresk
