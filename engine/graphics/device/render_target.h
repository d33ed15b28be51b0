#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/math/color.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/names/interned_string.h"
#include "engine/graphics/device/device_formats.h"
#include "engine/graphics/device/texture.h"

namespace Host {
class Gpu;
}

namespace Tresk {

class TRenderTexture;

enum class RenderTargetKind : uint8_t { Color, DepthStencil };

enum ClearFlag : uint32_t { kClearTarget = 1, kClearDepth = 2, kClearStencil = 4 };

/// Red, green, blue and alpha, as the device takes a clear colour.
std::array<uint8_t, 4> ToColorBytes(const Color& color);

/// What a surface is cleared to when a pass begins on it.
struct TargetClear {
  explicit TargetClear(RenderTargetKind kind)
      : clearFlags(kind == RenderTargetKind::Color ? kClearTarget : kClearDepth) {}

  uint32_t clearFlags = 0;
  Color clearColor = Color::Black;
  float clearDepth = 1;
  uint8_t clearStencil = 0;
};

/// The device's back buffer, or its depth-stencil buffer.
struct RenderTarget : TargetClear {
  RenderTarget(uint32_t width, uint32_t height, std::string_view name, RenderTargetKind kind);

  /// Takes the device's surface with its size and format. A colour buffer is cleared.
  void AcquireSurfaces(Host::Gpu& gpu);
  void ReleaseSurfaces();

  uint32_t width = 0;
  uint32_t height = 0;
  InternedString name;
  RenderTargetKind kind = RenderTargetKind::Color;
  bool acquired = false;
  TextureFormat format = TextureFormat::Unknown;
  Host::GpuTexture* surface = nullptr;
  Array<TRenderTexture*> dependents;  ///< Render textures whose size follows this target's.
};

struct RenderTextureDesc {
  std::string_view name;
  TextureFormat format = TextureFormat::A8R8G8B8;  ///< D24S8 makes depth targets.
  uint32_t targetCount = 1;
  uint32_t width = 0;
  uint32_t height = 0;
  /// The size is the back buffer's times the scales, and follows it.
  bool screenRelative = false;
  float scaleX = 1;
  float scaleY = 1;
};

/// A texture that passes draw into. It is listed in the render context, which must outlive it.
class TRenderTexture final : public TTexture, public TargetClear {
 public:
  explicit TRenderTexture(const RenderTextureDesc& desc);
  ~TRenderTexture() override;

  Host::GpuTexture* GetD3DTexture(uint32_t index = 0) const override;

  /// Gives up every target for good.
  void ReleaseSurfaces();
  /// Takes effect when the targets are next created.
  void ResizeToScreen();

  InternedString name;

 private:
  Array<PoolPtr<TextureDesc>> renderTargets_;
  bool screenRelative_ = false;
  float scaleX_ = 1;
  float scaleY_ = 1;
};

}  // namespace Tresk
