/*
 * Obtains a dynamic 16-bit texture of the video's size from the device's lost manager. The device
 * object is looked up through the descriptor on each call, so callers should ask again rather than
 * keep the pointer across a reset.
 */
#include "engine/graphics/video/movie_texture.h"

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"

namespace Tresk {

TMovieTexture::TMovieTexture(uint32_t videoWidth, uint32_t videoHeight)
    : textureDesc_(GraphicGlobals::device->lostManager->NewTextureDesc({.width = videoWidth,
                                                                        .height = videoHeight,
                                                                        .format = TextureFormat::R5G6B5,
                                                                        .usage = DeviceUsage::Dynamic})) {
  width = videoWidth;
  height = videoHeight;
}

Host::GpuTexture* TMovieTexture::GetD3DTexture(uint32_t) const { return textureDesc_->texture->D3DObject(); }

}  // namespace Tresk
