/*
 * Carries passes to the device. Begin resolves the target selections, binds the surfaces, sets the
 * viewport and clears; state changes and draws follow until End. `state_` mirrors the render
 * state, and a setter that changes a field sends the whole of it. The bound colour surface and
 * vertex layout are remembered as bare pointers, so they are forgotten whenever their owners may
 * replace them. Init needs the global device with a live gpu.
 */
#include "engine/graphics/device/render_context.h"

#include <cstddef>

#include "engine/core/byte_view.h"
#include "engine/core/memory/module_pools.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/effect/effect.h"
#include "engine/graphics/graphic_globals.h"

namespace Tresk {
namespace {

// Just in front of a depth buffer cleared to 1, so the quads pass a less-or-equal test there but
// lie behind almost everything else.
constexpr float kScreenQuadDepth = 0.999f;

constexpr ContextSettings Solid(bool colorWrite, AlphaTest alphaTest = AlphaTest::Off, float alphaRef = 0) {
  return {.depthFunc = DepthFunc::LessEqual,
          .depthWrite = true,
          .colorWrite = colorWrite,
          .alphaTest = alphaTest,
          .alphaRef = alphaRef};
}

// The factors decide the effect: SrcAlpha with One adds the source scaled by its alpha, while Zero
// with SrcColor multiplies, so 0.8 on the target under a source of 0.5 becomes 0.4.
constexpr ContextSettings Blended(AlphaTest alphaTest, BlendFactor source, BlendFactor destination) {
  return {.depthFunc = DepthFunc::LessEqual,
          .colorWrite = true,
          .alphaTest = alphaTest,
          .blendMode = BlendMode::Add,
          .srcBlend = source,
          .dstBlend = destination};
}

/// By BlendPreset, up to Custom.
constexpr ContextSettings kBlendPresets[] = {
    Solid(false),
    Solid(true),
    Solid(true, AlphaTest::GreaterEqual, 127.0f / 255),
    Blended(AlphaTest::Off, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha),
    Blended(AlphaTest::Greater, BlendFactor::SrcAlpha, BlendFactor::One),
    Blended(AlphaTest::Greater, BlendFactor::Zero, BlendFactor::SrcColor),
};

struct SelectedTarget {
  Host::GpuTexture* surface = nullptr;
  const TargetClear* clear = nullptr;

  // `clear` is null when nothing was selected, so the surface has to be tested first.
  bool Clears(ClearFlag flag) const { return surface && (clear->clearFlags & flag); }
};

// The default target wins even if a buffer is also given.
SelectedTarget Resolve(const TargetSelection& selection, const RenderTarget& defaultTarget) {
  if (selection.useDefault) return {defaultTarget.surface, &defaultTarget};
  if (selection.buffer) return {selection.buffer->GetD3DTexture(selection.surfaceIndex), selection.buffer};
  return {};
}

Host::Gpu& Gpu() { return *GraphicGlobals::device->gpu; }

// Clears only inside the viewport, which therefore has to be set beforehand. On a split screen
// this keeps one screen's pass from wiping another's picture.
void ClearAsAsked(const SelectedTarget& color, const SelectedTarget& depth) {
  Host::ClearRequest request{.color = color.Clears(kClearTarget),
                             .depth = depth.Clears(kClearDepth),
                             .stencil = depth.Clears(kClearStencil),
                             .viewportOnly = true};
  if (color.surface) request.rgba = ToColorBytes(color.clear->clearColor);
  if (depth.surface) {
    request.depthValue = depth.clear->clearDepth;
    request.stencilValue = depth.clear->clearStencil;
  }
  if (request.color || request.depth || request.stencil) Gpu().Clear(request);
}

// Swaps the lowest and third bytes and leaves the other two: 0xFF332211 becomes 0xFF112233.
uint32_t RgbaToArgb(uint32_t color) {
  return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}

/// Truncates, and keeps a wild value from overflowing.
int Truncate(float value) {
  constexpr float kLimit = 1 << 20;
  // Casting a float that int cannot hold is undefined, so anything from 1048576 up in size gives
  // 0. So does NaN, which fails both comparisons.
  return value > -kLimit && value < kLimit ? static_cast<int>(value) : 0;
}

}  // namespace

Matrix44 ConvertProjectionToD3D(const Matrix44& projection) {
  Matrix44 converted = projection;
  for (size_t column = 0; column < 4; ++column) {
    // Makes the new z (z + w) / 2. After the division by w, -1 becomes 0, 0 becomes 0.5 and 1
    // stays 1.
    converted.m[2][column] = (projection.m[2][column] + projection.m[3][column]) * 0.5f;
  }
  return converted;
}

bool RenderContext::Init(uint32_t spriteQuadLimit, uint32_t meshParticleQuadLimit) {
  D3D9Device& device = *GraphicGlobals::device;
  const Host::Size size = device.GetClientRect();
  defaultColorBuffer = MakePooled<RenderTarget>(Pools::graphic, size.width, size.height,
                                                "Default Color Buffer", RenderTargetKind::Color);
  defaultDepthBuffer =
      MakePooled<RenderTarget>(Pools::graphic, size.width, size.height, "Default Depth Stencil Buffer",
                               RenderTargetKind::DepthStencil);
  defaultColorBuffer->AcquireSurfaces(*device.gpu);
  defaultDepthBuffer->AcquireSurfaces(*device.gpu);
  // The window shows the clear colour while the program loads.
  device.Present();

  spriteStream.Create(spriteQuadLimit);
  meshParticleStream.Create(meshParticleQuadLimit);
  ApplyDefaultRenderStates();
  return true;
}

void RenderContext::Shutdown() {
  spriteStream.Destroy();
  meshParticleStream.Destroy();
  defaultColorBuffer.reset();
  defaultDepthBuffer.reset();
  // The colour surface may have belonged to the default buffer just dropped.
  ForgetBindings();
}

void RenderContext::BeginFrame() {
  spriteStream.quadsUsed = 0;
  meshParticleStream.quadsUsed = 0;
}

// The rest of the setup runs even if the scene did not begin; the caller learns of it from the
// result.
bool RenderContext::Begin(const TargetSelection& color, const TargetSelection& depth) {
  if (color.useDefault) GraphicGlobals::device->backBufferUsedThisFrame = true;
  const bool begun = Gpu().BeginScene();

  const SelectedTarget colorTarget = Resolve(color, *defaultColorBuffer);
  const SelectedTarget depthTarget = Resolve(depth, *defaultDepthBuffer);
  // Without a depth surface there is nothing to test against, so the test is switched with the
  // target.
  Change(state_.depthTest, depthTarget.surface != nullptr);
  Gpu().SetTargets(colorTarget.surface, depthTarget.surface);
  // Must precede the next two steps: SetViewport takes its size from this surface and uses it to
  // decide whether the split screens apply.
  currentColorSurface_ = colorTarget.surface;
  if (color.useDefault) ClearBetweenScreens();
  SetViewport(0, 0, 1, 1);
  ClearAsAsked(colorTarget, depthTarget);
  currentDeclaration_ = nullptr;
  return begun;
}

void RenderContext::End() {
  Gpu().EndScene();
  ForgetBindings();
}

// Screens need not cover the back buffer, and clears in Begin stay within one viewport, so the
// first default pass of a frame clears the colour for the gaps too. The optional keeps frame 0
// from looking already cleared.
void RenderContext::ClearBetweenScreens() {
  const uint32_t frame = GraphicGlobals::device->frameCounter;
  if (screens.Empty() || lastClearedFrame_ == frame) return;
  Gpu().Clear({.color = true});
  lastClearedFrame_ = frame;
}

void RenderContext::ForgetBindings() {
  currentColorSurface_ = nullptr;
  currentDeclaration_ = nullptr;
}

ScreenRect RenderContext::CurrentScreenRect() const {
  const bool onScreen = currentColorSurface_ == defaultColorBuffer->surface;
  // Split screens apply to the back buffer only; other targets use their full area. The cast turns
  // a negative index into a huge one, so the single comparison rejects it as well.
  return onScreen && static_cast<size_t>(currentScreen) < screens.Size() ? screens[currentScreen]
                                                                         : ScreenRect{};
}

void RenderContext::SetViewport(float x, float y, float width, float height) {
  if (!currentColorSurface_) return;
  const auto surfaceWidth = static_cast<float>(currentColorSurface_->shape.width);
  const auto surfaceHeight = static_cast<float>(currentColorSurface_->shape.height);
  const ScreenRect screen = CurrentScreenRect();
  const float spanX = screen.x1 - screen.x0;
  const float spanY = screen.y1 - screen.y0;
  // For a 1280 wide target and a screen from 0.5 to 1, x = 0.5 and width = 0.5 give a left edge of
  // 1280 * (0.5 + 0.25) = 960 and a width of 320.
  Gpu().SetViewport({Truncate(surfaceWidth * (screen.x0 + x * spanX)),
                     Truncate(surfaceHeight * (screen.y0 + y * spanY)),
                     Truncate(surfaceWidth * width * spanX), Truncate(surfaceHeight * height * spanY)});
}

void RenderContext::Clear(const Color& color, bool clearColor, bool clearDepth, float depth,
                          bool clearStencil, uint8_t stencil) {
  if (!clearColor && !clearDepth && !clearStencil) return;
  Gpu().Clear({clearColor, clearDepth, clearStencil, ToColorBytes(color), depth, stencil});
}

void RenderContext::ApplyBlendPreset(BlendPreset preset, const ContextSettings* settings) {
  // The preset is the index, so the table must keep the order of the enum. Custom without settings
  // changes nothing.
  if (preset < BlendPreset::Custom) settings = &kBlendPresets[static_cast<size_t>(preset)];
  if (!settings) return;
  SetDepthFunc(settings->depthFunc);
  SetDepthWrite(settings->depthWrite);
  SetColorWrite(settings->colorWrite);
  SetAlphaTest(settings->alphaTest, settings->alphaRef);
  SetBlendMode(settings->blendMode);
  SetBlendFactors(settings->srcBlend, settings->dstBlend);
}

// Replaces the whole cached state and sends it without comparing, because a reset device need not
// hold what the cache says. Colour writes start off, so nothing shows until a preset or
// SetColorWrite turns them on.
void RenderContext::ApplyDefaultRenderStates() {
  state_ = {.depthFunc = DepthFunc::LessEqual,
            .depthWrite = true,
            .colorWrite = false,
            .alphaWrite = false,
            .cullMode = CullMode::Clockwise};
  SendState();
  ForgetBindings();
}

void RenderContext::SetAlphaTest(AlphaTest mode, float reference) {
  if (mode == state_.alphaTest) return;
  state_.alphaTest = mode;
  // Scaled to a byte and truncated: 0.5 becomes 127. Switching the test off keeps the old
  // reference. Mode and reference then go out in one send.
  if (mode != AlphaTest::Off) state_.alphaRef = static_cast<uint8_t>(Truncate(reference * 255));
  SendState();
}

void RenderContext::SetBlendFactors(BlendFactor source, BlendFactor destination) {
  Change(state_.srcBlend, source);
  Change(state_.destBlend, destination);
}

void RenderContext::SendState() const {
  // While there is no gpu, a change reaches only the cache.
  if (Host::Gpu* gpu = GraphicGlobals::device->gpu.get()) gpu->SetState(state_);
}

bool RenderContext::SetDeclaration(const VertexDeclDesc& declaration) {
  // May create the layout on the spot if this is its first use. Layouts are compared by address,
  // which a re-created one could share with its predecessor, so currentDeclaration_ must not
  // outlive a reset.
  const Host::VertexLayout* layout = declaration.declaration->D3DObject();
  if (layout && layout != currentDeclaration_) {
    Gpu().SetVertexLayout(*layout);
    currentDeclaration_ = layout;
  }
  return layout != nullptr;
}

void RenderContext::DrawScreenQuads(std::span<const ScreenQuad> quads) {
  // Built at the first call and kept, since the vertex format is fixed.
  static const Host::VertexLayout kLayout = *ToVertexLayout(std::array{
      MakeVertexElement(offsetof(ScreenVertex, position), VertexElementType::Float3, VertexUsage::Position),
      MakeVertexElement(offsetof(ScreenVertex, color), VertexElementType::Color, VertexUsage::Color),
      MakeVertexElement(offsetof(ScreenVertex, uv), VertexElementType::Float2, VertexUsage::TexCoord)});
  Effect* effect = GraphicGlobals::device->SpriteEffect();
  if (!effect || quads.empty()) return;

  BuildScreenVertices(quads);
  Gpu().SetVertexLayout(kLayout);
  // This layout was set without SetDeclaration. If the old pointer stayed, the next call with that
  // declaration would skip sending it and draw with the wrong layout.
  currentDeclaration_ = nullptr;
  effect->BeginPass();
  Gpu().DrawTriangles(BytesOf(screenVertices_), sizeof(ScreenVertex));
  effect->EndPass();
}

void RenderContext::BuildScreenVertices(std::span<const ScreenQuad> quads) {
  const size_t count = quads.size() * kVerticesPerQuad;
  screenVertices_.Clear();
  // Reserving double lets somewhat larger batches later reuse the storage.
  if (screenVertices_.Capacity() < count) screenVertices_.Reserve(count * 2);
  for (const ScreenQuad& quad : quads) {
    // Two triangles that share the edge between corners 1 and 3.
    for (const size_t corner : {0, 1, 3, 1, 2, 3}) {
      const Vector2 at = quad.corners[corner];
      // Maps 0 to 1 with y down onto clip space with y up: (0, 0) becomes (-1, 1) and (0.5, 0.25)
      // becomes (0, 0.5).
      screenVertices_.PushBack({{2 * at.x - 1, 1 - 2 * at.y, kScreenQuadDepth},
                                RgbaToArgb(quad.colors[corner]),
                                quad.uvs[corner]});
    }
  }
}

}  // namespace Tresk
