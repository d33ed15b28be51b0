#pragma once

#include "engine/core/names/interned_string.h"
#include "engine/graphics/device/descriptors.h"
#include "engine/graphics/device/texture.h"

namespace Tresk {

/// The 16-bit texture that a video's frames are copied into. A device reset leaves it blank.
class TMovieTexture final : public TTexture {
 public:
  TMovieTexture(uint32_t videoWidth, uint32_t videoHeight);

  Host::GpuTexture* GetD3DTexture(uint32_t index = 0) const override;

  InternedString name{"simple movie texture"};

 private:
  PoolPtr<TextureDesc> textureDesc_;
};

}  // namespace Tresk
