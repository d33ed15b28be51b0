/*
 * Presents a package's texture record as a bindable texture: the size is copied once at
 * construction, while the device object is looked up through the record on each call.
 */
#include "engine/graphics/device/texture.h"

#include "engine/graphics/device/descriptors.h"

namespace Tresk {

TStaticTexture::TStaticTexture(const TextureResource& resource) : kind(resource.kind) {
  width = resource.width;
  height = resource.height;
  faceCount = resource.faceCount;
  lastMipLevel = resource.lastMipLevel;
  record = &resource;
}

Host::GpuTexture* TStaticTexture::GetD3DTexture(uint32_t) const {
  return record->descriptor ? record->descriptor->texture->D3DObject() : nullptr;
}

}  // namespace Tresk
