/*
 * Ties the device's back and depth buffers, and the textures that passes draw into, to the render
 * context. The context's default colour buffer is the size reference: a screen-relative texture
 * scales its dimensions from it and registers as its dependent. The context, that buffer and the
 * device's lostManager must therefore exist before a TRenderTexture is constructed.
 */
#include "engine/graphics/device/render_target.h"

#include <bit>

#include "engine/core/memory/module_pools.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"

namespace Tresk {
namespace {

RenderTargetKind KindOf(TextureFormat format) {
  return format == TextureFormat::D24S8 ? RenderTargetKind::DepthStencil : RenderTargetKind::Color;
}

RenderTarget& Screen() { return *GraphicGlobals::renderContext->defaultColorBuffer; }

}  // namespace

std::array<uint8_t, 4> ToColorBytes(const Color& color) {
  return std::bit_cast<std::array<uint8_t, 4>>(PackRgba(color));
}

RenderTarget::RenderTarget(uint32_t width, uint32_t height, std::string_view name, RenderTargetKind kind)
    : TargetClear(kind), width(width), height(height), name(name), kind(kind) {}

void RenderTarget::AcquireSurfaces(Host::Gpu& gpu) {
  const bool isColor = kind == RenderTargetKind::Color;
  surface = isColor ? gpu.BackBuffer() : gpu.DepthBuffer();
  format = isColor ? TextureFormat::X8R8G8B8 : TextureFormat::D24S8;
  width = surface->shape.width;
  height = surface->shape.height;
  acquired = true;
  if (isColor) {
    // The colour target binds the pair, its own surface and the depth buffer, before it clears
    // colour alone. A depth target only records its surface.
    gpu.SetTargets(surface, gpu.DepthBuffer());
    gpu.Clear({.color = true, .rgba = ToColorBytes(clearColor)});
  }
}

void RenderTarget::ReleaseSurfaces() {
  surface = nullptr;
  format = TextureFormat::Unknown;
  acquired = false;
}

TRenderTexture::TRenderTexture(const RenderTextureDesc& desc)
    : TargetClear(KindOf(desc.format)),
      name(desc.name),
      renderTargets_(Pools::graphic),
      screenRelative_(desc.screenRelative),
      scaleX_(desc.scaleX),
      scaleY_(desc.scaleY) {
  width = desc.width;
  height = desc.height;
  // The size must be settled before the loop, as each descriptor takes it at creation. A 1280 by
  // 720 screen with scales of 0.5 gives 640 by 360.
  ResizeToScreen();
  for (uint32_t i = 0; i < desc.targetCount; ++i) {
    renderTargets_.PushBack(GraphicGlobals::device->lostManager->NewTextureDesc(
        {.width = width, .height = height, .format = desc.format, .usage = DeviceUsage::Target}));
  }
  GraphicGlobals::renderContext->renderTextures.PushBack(this);
  if (screenRelative_) Screen().dependents.PushBack(this);
}

TRenderTexture::~TRenderTexture() {
  // Both lists hold raw pointers to this object, so it must leave both before it goes.
  ReleaseSurfaces();
  GraphicGlobals::renderContext->renderTextures.Remove(this);
}

Host::GpuTexture* TRenderTexture::GetD3DTexture(uint32_t index) const {
  // After ReleaseSurfaces the list is empty, so every index yields null.
  return index < renderTargets_.Size() ? renderTargets_[index]->texture->D3DObject() : nullptr;
}

void TRenderTexture::ReleaseSurfaces() {
  renderTargets_.ClearAndShrink();
  Screen().dependents.Remove(this);
}

void TRenderTexture::ResizeToScreen() {
  if (!screenRelative_) return;
  // The casts drop the fraction: 0.5 of 1365 gives 682. Existing descriptors hold their own size,
  // so they are updated too.
  width = static_cast<uint32_t>(scaleX_ * static_cast<float>(Screen().width));
  height = static_cast<uint32_t>(scaleY_ * static_cast<float>(Screen().height));
  for (const auto& target : renderTargets_) {
    target->width = width;
    target->height = height;
  }
}

}  // namespace Tresk
