#pragma once

#include <optional>
#include <span>

#include "engine/core/math/matrix.h"
#include "engine/graphics/device/context_settings.h"
#include "engine/graphics/device/render_target.h"
#include "engine/graphics/device/screen_quad.h"
#include "engine/graphics/geometry/quad_stream.h"

namespace Tresk {

/// Which surface a pass draws into.
struct TargetSelection {
  bool useDefault = true;
  TRenderTexture* buffer = nullptr;  ///< Used when `useDefault` is off; null for no surface.
  uint32_t surfaceIndex = 0;
};

/// A part of the back buffer, from 0 to 1.
struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

/// Turns a projection for clip depth -1 to 1 into one for 0 to 1, which is what effects work with.
Matrix44 ConvertProjectionToD3D(const Matrix44& projection);

/// How render commands reach the device: targets, viewport, render states (sent only when they change),
/// screen quads and the particles' vertex streams. Main thread only.
class RenderContext {
 public:
  bool Init(uint32_t spriteQuadLimit, uint32_t meshParticleQuadLimit);
  void Shutdown();

  /// Gives both vertex streams their whole room again. Once a frame, before its passes.
  void BeginFrame();

  /// Starts a pass: selects its targets and clears them as they ask. False when the scene could not begin.
  bool Begin(const TargetSelection& color, const TargetSelection& depth);
  /// Ends the scene and forgets the targets.
  void End();

  /// From 0 to 1 of the colour target, or of the current screen; y runs down.
  void SetViewport(float x, float y, float width, float height);
  void Clear(const Color& color, bool clearColor, bool clearDepth, float depth, bool clearStencil,
             uint8_t stencil);

  /// Only BlendPreset::Custom reads `settings`. Culling and alpha writes stay as they are.
  void ApplyBlendPreset(BlendPreset preset, const ContextSettings* settings = nullptr);
  void ApplyDefaultRenderStates();

  void SetDepthFunc(DepthFunc func) { Change(state_.depthFunc, func); }
  void SetDepthWrite(bool write) { Change(state_.depthWrite, write); }
  void SetColorWrite(bool write) { Change(state_.colorWrite, write); }
  void SetAlphaWrite(bool write) { Change(state_.alphaWrite, write); }
  void SetCullMode(CullMode mode) { Change(state_.cullMode, mode); }
  /// The reference, 0 to 1, is taken only when the mode changes.
  void SetAlphaTest(AlphaTest mode, float reference);
  void SetBlendMode(BlendMode mode) { Change(state_.blendMode, mode); }
  void SetBlendFactors(BlendFactor source, BlendFactor destination);
  const Host::RenderState& State() const { return state_; }

  /// False when the declaration has no device object, so that nothing can be drawn with it.
  bool SetDeclaration(const VertexDeclDesc& declaration);

  /// Draws with the technique and values that the device's sprite shader has at present.
  void DrawScreenQuads(std::span<const ScreenQuad> quads);

  LockedQuads<SpriteVertex> LockSpriteVertices(uint32_t quads) { return spriteStream.Lock(quads); }
  void UnlockSpriteVertices() { spriteStream.Unlock(); }
  LockedQuads<MeshParticleVertex> LockMeshParticleVertices(uint32_t quads) {
    return meshParticleStream.Lock(quads);
  }
  void UnlockMeshParticleVertices() { meshParticleStream.Unlock(); }

  /// Its size is the screen size that the rest of the program reads.
  PoolPtr<RenderTarget> defaultColorBuffer;
  PoolPtr<RenderTarget> defaultDepthBuffer;
  Array<TRenderTexture*> renderTextures;
  QuadStream<SpriteVertex> spriteStream;
  QuadStream<MeshParticleVertex> meshParticleStream;

  /// Splits the back buffer. Without any, or with `currentScreen` outside the list, viewports span all of it.
  Array<ScreenRect> screens;
  int32_t currentScreen = 0;
  /// The share of the back buffer's size on which the interface is laid out.
  float screenScale = 1;

  /// Runs after every reset or re-creation of the device.
  void (*resetCallback)(void* userData) = nullptr;
  void* resetUserData = nullptr;

 private:
  struct ScreenVertex {
    Vector3 position;
    uint32_t color = 0;
    Vector2 uv;
  };

  template <class T>
  void Change(T& cached, T value) {
    if (cached == value) return;
    cached = value;
    SendState();
  }
  void SendState() const;
  void ClearBetweenScreens();
  ScreenRect CurrentScreenRect() const;
  void ForgetBindings();
  void BuildScreenVertices(std::span<const ScreenQuad> quads);

  Host::RenderState state_;
  Host::GpuTexture* currentColorSurface_ = nullptr;
  const Host::VertexLayout* currentDeclaration_ = nullptr;
  std::optional<uint32_t> lastClearedFrame_;
  Array<ScreenVertex> screenVertices_;
};

}  // namespace Tresk
