#pragma once

#include <memory>

#include "host/gpu/gpu_types.h"
#include "host/window/window.h"

namespace Host {

/// A texture, or a surface to draw into. Shared, so that whoever samples it can tell when it has gone.
class GpuTexture : public std::enable_shared_from_this<GpuTexture> {
 public:
  explicit GpuTexture(const TextureShape& shape) : shape(shape) {}
  virtual ~GpuTexture() = default;

  /// Replaces one level, top row first. False when there is no such level or too few bytes for it.
  bool Write(int face, int level, Bytes pixels);

  const TextureShape shape;

 private:
  virtual void WriteLevel(int face, int level, Bytes pixels) = 0;
};

class GpuBuffer {
 public:
  GpuBuffer(BufferKind kind, size_t size) : kind(kind), size(size) {}
  virtual ~GpuBuffer() = default;

  /// False, and nothing written, when the bytes do not fit.
  bool Write(size_t offset, Bytes bytes);

  size_t IndexSize() const { return kind == BufferKind::Indices32 ? 4 : 2; }

  const BufferKind kind;
  const size_t size;

 private:
  virtual void WriteRange(size_t offset, Bytes bytes) = 0;
};

/// The storage behind one std140 uniform block.
class GpuConstants {
 public:
  virtual ~GpuConstants() = default;
  virtual void Write(Bytes wholeBlock) = 0;
};

/// A linked program. The device owns it and keeps it for as long as it lives itself.
class GpuProgram {
 public:
  virtual ~GpuProgram() = default;
};

struct VertexStream {
  const GpuBuffer* buffer = nullptr;
  uint32_t stride = 0;
};

struct DrawCall {
  Primitive primitive = Primitive::Triangles;
  std::array<VertexStream, kVertexStreamCount> streams = {};
  const GpuBuffer* indices = nullptr;
  uint32_t baseVertex = 0;  ///< Added to every index; without indices, the first vertex.
  uint32_t startIndex = 0;
  uint32_t primitiveCount = 0;
};

struct SwapChainDesc {
  Size size;  ///< Of the back buffer, which is stretched over the window when the two differ.
  int samples = 0;
  bool vsync = true;
};

/// The graphics device of one window. It and everything it makes belong to the main thread, and what it makes
/// must go before it does.
class Gpu {
 public:
  /// Null on failure, which is logged. There is no back buffer until Reset has succeeded.
  static std::unique_ptr<Gpu> Create(Window& window);

  virtual ~Gpu() = default;

  /// How many quality levels the device offers with so many samples a pixel; 0 when it cannot do them.
  virtual int MultisampleQualityLevels(int samples) const = 0;
  /// Makes a new back buffer and depth buffer, and ends a loss of the device.
  virtual bool Reset(const SwapChainDesc& desc) = 0;
  virtual GpuTexture* BackBuffer() = 0;
  virtual GpuTexture* DepthBuffer() = 0;
  /// Shows the back buffer. False when the device is lost and needs a Reset.
  virtual bool Present() = 0;
  /// What the back buffer holds, which presenting leaves alone.
  virtual Image ReadBackBuffer() = 0;

  /// These return null on failure. Textures and buffers start out zeroed.
  virtual std::shared_ptr<GpuTexture> CreateTexture(const TextureShape& shape) = 0;
  virtual std::unique_ptr<GpuBuffer> CreateBuffer(BufferKind kind, size_t size, bool dynamic) = 0;
  virtual std::unique_ptr<GpuConstants> CreateConstants(size_t size) = 0;
  /// Equal texts give the same program. Compile errors are logged.
  virtual GpuProgram* GetProgram(const ProgramSource& source) = 0;
  /// The textures, buffers and constant blocks made above that still exist.
  virtual int LiveObjectCount() const = 0;

  /// False when nothing can be drawn at present.
  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  /// Either may be null. The viewport becomes the whole target.
  virtual void SetTargets(GpuTexture* color, GpuTexture* depth) = 0;
  virtual void SetViewport(const Viewport& viewport) = 0;
  virtual void SetState(const RenderState& state) = 0;
  /// Draws do nothing while the program is null.
  virtual void SetProgram(GpuProgram* program) = 0;
  virtual void SetConstants(size_t slot, GpuConstants& constants) = 0;
  virtual void SetTexture(size_t unit, GpuTexture* texture, const SamplerState& sampler) = 0;
  virtual void SetVertexLayout(const VertexLayout& layout) = 0;

  /// Clears the targets, whatever the write masks say.
  virtual void Clear(const ClearRequest& request) = 0;
  /// Draws as many of the primitives as the buffers hold.
  void Draw(DrawCall call);
  /// Draws a triangle list straight from memory.
  virtual void DrawTriangles(Bytes vertices, uint32_t stride) = 0;

  /// Counts what the draws from now on cost, until StopCounting. Each stop waits for the device to finish
  /// them, so only measurements count.
  virtual void StartCounting() = 0;
  /// What the draws since StartCounting cost; nothing when it was not counting.
  virtual DrawCost StopCounting() = 0;

 private:
  virtual void DrawBounded(const DrawCall& call) = 0;
};

}  // namespace Host
