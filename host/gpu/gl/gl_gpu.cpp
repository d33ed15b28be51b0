/*
 * Implements the Gpu interface on one OpenGL context. Render state, program and vertex layout are
 * only recorded when set, and a draw applies them; targets, viewport, constants and textures go to
 * GL at once. Clear and Present open the write masks behind the recorded state, so they mark it as
 * not applied. Until a Reset succeeds there is no swap chain, and BeginScene and Present return
 * false. Drawing goes either to the swap chain or to otherTargets_, and drawsToSwapChain_
 * remembers which, so that the right one can be bound again after a copy.
 */
#include "host/gpu/gl/gl_gpu.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "host/gpu/gl/gl_draw_counter.h"
#include "host/gpu/gl/gl_program.h"
#include "host/gpu/gl/gl_state.h"
#include "host/gpu/gl/gl_swap_chain.h"
#include "host/system/log.h"
#include "host/system/threads.h"
#include "host/window/sdl_window.h"

namespace Host {
namespace {

constexpr unsigned kMinimizedFrameMilliseconds = 100;

/// By Primitive.
constexpr GLenum kPrimitives[] = {GL_POINTS,    GL_LINES,          GL_LINE_STRIP,
                                  GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};

using ContextPtr = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

bool IsSoftwareRenderer() {
  // These are the names of Mesa's software rasterizers.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

GlVertexInputs::Stream ToGl(const VertexStream& stream) {
  // The cast holds only for buffers that came from this device's CreateBuffer.
  return {stream.buffer ? &static_cast<const GlBuffer*>(stream.buffer)->object : nullptr, stream.stride};
}

/// Null when the driver had no room for it or refused it.
template <class Object, class... Args>
std::unique_ptr<Object> MakeChecked(Args&&... args) {
  // Clears the error flags that earlier calls left, so that the check below reports only what the
  // construction raised.
  GlSucceeded();
  auto object = std::make_unique<Object>(std::forward<Args>(args)...);
  return GlSucceeded() ? std::move(object) : nullptr;
}

class GlGpu final : public Gpu {
 public:
  GlGpu(SdlWindow& window, ContextPtr context) : window_(window), context_(std::move(context)) {
    // Pixel rows are passed without padding. At GL's default alignment of 4, a row of three 2-byte
    // pixels would be read as 8 bytes instead of 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
  }

  int MultisampleQualityLevels(int samples) const override {
    // In software every further sample costs about a frame's worth of time.
    GLint most = 0;
    // Where `most` stays 0, only a request without multisampling gets a quality level.
    if (!IsSoftwareRenderer()) glGetIntegerv(GL_MAX_SAMPLES, &most);
    return samples <= most ? 1 : 0;
  }

  bool Reset(const SwapChainDesc& desc) override {
    // Frees the old surfaces before the new ones are allocated.
    swapChain_.reset();
    swapChain_ = MakeChecked<GlSwapChain>(desc.size, desc.samples);
    if (!swapChain_ || !swapChain_->IsComplete()) {
      swapChain_.reset();
      // Falls back once to no multisampling. The second call has 0 samples, so it cannot recurse
      // again.
      if (desc.samples > 0) return Reset({desc.size, 0, desc.vsync});
      Log("Cannot make a back buffer of %dx%d.", desc.size.width, desc.size.height);
      return false;
    }
    SDL_GL_SetSwapInterval(desc.vsync ? 1 : 0);
    // The former targets went with the old chain. This binds the new pair and also sets the
    // viewport to its full size.
    SetTargets(BackBuffer(), DepthBuffer());
    return true;
  }

  GpuTexture* BackBuffer() override { return swapChain_ ? &swapChain_->color : nullptr; }
  GpuTexture* DepthBuffer() override { return swapChain_ ? &swapChain_->depth : nullptr; }

  bool Present() override {
    if (!swapChain_) return false;
    OpenWriteMasks();
    swapChain_->CopyToWindow(window_.DrawableSize());
    SDL_GL_SwapWindow(window_.Handle());
    // A window that is not on the screen has no refresh to wait for, and would draw as fast as it can.
    if (window_.IsMinimized()) SleepMilliseconds(kMinimizedFrameMilliseconds);
    // Copying to the window needs the window's own framebuffer bound, so the scene's target has to
    // be put back for the next draw.
    RebindTargets();
    return true;
  }

  Image ReadBackBuffer() override {
    if (!swapChain_) return {};
    Image image = swapChain_->Read();
    RebindTargets();
    return image;
  }

  std::shared_ptr<GpuTexture> CreateTexture(const TextureShape& shape) override {
    return shape.IsValid() ? MakeChecked<GlTexture>(shape, liveCount_) : nullptr;
  }

  std::unique_ptr<GpuBuffer> CreateBuffer(BufferKind kind, size_t size, bool dynamic) override {
    return MakeChecked<GlBuffer>(kind, size, dynamic, liveCount_);
  }

  std::unique_ptr<GpuConstants> CreateConstants(size_t size) override {
    return MakeChecked<GlConstants>(size, liveCount_);
  }

  GpuProgram* GetProgram(const ProgramSource& source) override {
    // The source text is the key, so asking again with the same text gives the same program. A
    // program that fails to link is erased, and the next request builds it anew. The map never
    // moves its elements, so a returned pointer stays good when others are added.
    const auto entry = programs_.try_emplace(source.text, source).first;
    if (entry->second.IsLinked()) return &entry->second;
    programs_.erase(entry);
    return nullptr;
  }

  int LiveObjectCount() const override { return *liveCount_; }

  bool BeginScene() override { return swapChain_ != nullptr; }
  void EndScene() override {}

  void SetTargets(GpuTexture* color, GpuTexture* depth) override {
    // Only the exact pair of back buffer and depth buffer counts; either of them with another
    // partner goes through otherTargets_.
    drawsToSwapChain_ = swapChain_ && color == BackBuffer() && depth == DepthBuffer();
    if (drawsToSwapChain_) {
      swapChain_->Bind();
    } else {
      otherTargets_.Attach(static_cast<GlSurface*>(color), static_cast<GlSurface*>(depth));
    }
    // The colour target decides the size, and the depth target only when there is no colour. With
    // neither, the viewport stays as it was.
    if (const GpuTexture* target = color ? color : depth)
      SetViewport({0, 0, target->shape.width, target->shape.height});
  }

  void SetViewport(const Viewport& viewport) override {
    const int width = std::max(viewport.width, 0);
    const int height = std::max(viewport.height, 0);
    glViewport(viewport.x, viewport.y, width, height);
    // glClear ignores the viewport, so the same rectangle is kept as the scissor for clears with
    // viewportOnly. Negative sizes are raised to 0 above because GL rejects them.
    glScissor(viewport.x, viewport.y, width, height);
  }

  void SetState(const RenderState& state) override {
    state_ = state;
    stateApplied_ = false;
  }

  void SetProgram(GpuProgram* program) override { program_ = static_cast<GlProgram*>(program); }

  void SetConstants(size_t slot, GpuConstants& constants) override {
    glBindBufferBase(GL_UNIFORM_BUFFER, slot, static_cast<GlConstants&>(constants).object.Name());
  }

  void SetTexture(size_t unit, GpuTexture* texture, const SamplerState& sampler) override {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, samplers_.Get(sampler));
    if (texture) return static_cast<GlSurface*>(texture)->Bind();
    // A texture unit has separate bindings for 2D and cube textures, so both must be emptied.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  }

  void SetVertexLayout(const VertexLayout& layout) override { layout_ = layout; }

  void Clear(const ClearRequest& request) override {
    // glClear obeys the write masks: if the last draw had depth writes off, the depth would not be
    // cleared.
    OpenWriteMasks();
    const auto [red, green, blue, alpha] = request.rgba;
    // Maps bytes to the range 0 to 1: 255 becomes 1, and 128 about 0.502.
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
    glClearDepth(request.depthValue);
    glClearStencil(request.stencilValue);
    if (request.viewportOnly) glEnable(GL_SCISSOR_TEST);
    glClear((request.color ? GL_COLOR_BUFFER_BIT : 0) | (request.depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (request.stencil ? GL_STENCIL_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
  }

  void DrawTriangles(Bytes vertices, uint32_t stride) override {
    if (!PrepareDraw()) return;
    passingVertices_.Replace(vertices, GL_STREAM_DRAW);
    inputs_.Bind(layout_, {GlVertexInputs::Stream{&passingVertices_, stride}});
    // The number of vertices follows from the data: 96 bytes at a stride of 16 draw 6. The stride
    // must not be 0.
    glDrawArrays(GL_TRIANGLES, 0, vertices.size() / stride);
    counter_.CountDraw();
  }

  void StartCounting() override { counter_.Start(); }
  DrawCost StopCounting() override { return counter_.Stop(); }

 private:
  void DrawBounded(const DrawCall& call) override {
    if (!PrepareDraw()) return;
    inputs_.Bind(layout_, {ToGl(call.streams[0]), ToGl(call.streams[1])});
    const GLenum mode = kPrimitives[static_cast<size_t>(call.primitive)];
    const GLsizei count = ElementsForPrimitives(call.primitive, call.primitiveCount);
    // Counted before the branch, because a draw without indices returns early.
    counter_.CountDraw();
    if (!call.indices) return glDrawArrays(mode, call.baseVertex, count);

    // The index buffer binding belongs to the vertex array object, so it is made after the inputs
    // are bound.
    static_cast<const GlBuffer*>(call.indices)->object.Bind();
    const GLenum type = call.indices->kind == BufferKind::Indices32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    // While an index buffer is bound, GL takes this pointer as an offset in bytes: startIndex 6
    // with 2-byte indices gives 12.
    const auto* start = reinterpret_cast<const void*>(call.startIndex * call.indices->IndexSize());
    glDrawElementsBaseVertex(mode, count, type, start, call.baseVertex);
  }

  bool PrepareDraw() {
    // Core OpenGL has no alpha test of its own, so the threshold goes to the program at every
    // draw. Without a usable program the draw is dropped and not counted.
    if (!program_ || !program_->Use(LowestPassingAlpha(state_))) return false;
    if (!stateApplied_) ApplyRenderState(state_);
    stateApplied_ = true;
    return true;
  }

  /// The next draw puts them back.
  void OpenWriteMasks() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    stateApplied_ = false;
  }

  void RebindTargets() { drawsToSwapChain_ ? swapChain_->Bind() : otherTargets_.Bind(GL_FRAMEBUFFER); }

  SdlWindow& window_;
  /// Outlives the members below, and takes with it the objects that they do not delete themselves.
  ContextPtr context_;
  // Shared with the textures, buffers and constants, so the count stays valid for one that
  // outlives the device.
  std::shared_ptr<int> liveCount_ = std::make_shared<int>(0);
  std::unique_ptr<GlSwapChain> swapChain_;
  GlFramebuffer otherTargets_;
  GlVertexInputs inputs_;
  GlSamplers samplers_;
  GlBufferObject passingVertices_{GL_ARRAY_BUFFER};
  std::unordered_map<std::string, GlProgram> programs_;
  GlDrawCounter counter_;

  RenderState state_;
  VertexLayout layout_ = {};
  GlProgram* program_ = nullptr;
  bool stateApplied_ = false;
  bool drawsToSwapChain_ = false;
};

}  // namespace

std::unique_ptr<Gpu> CreateGlGpu(SdlWindow& window) {
  // SDL applies these attributes to contexts created afterwards, so they come before
  // SDL_GL_CreateContext.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  ContextPtr context(SDL_GL_CreateContext(window.Handle()), SDL_GL_DeleteContext);
  if (!context) {
    Log("OpenGL 3.3 is not available: %s", SDL_GetError());
    return nullptr;
  }
  // SDL has made the new context current, which the constructor's GL calls need. The device keeps
  // a reference to the window, so the window must outlive it.
  return std::make_unique<GlGpu>(window, std::move(context));
}

}  // namespace Host
