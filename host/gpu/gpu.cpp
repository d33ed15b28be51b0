/*
 * Checks requests against the sizes of textures and buffers before passing them to the virtual
 * functions that carry them out, so implementations receive only ranges that fit. It also picks
 * the implementation that suits the window.
 */
#include "host/gpu/gpu.h"

#include <algorithm>
#include <limits>

#include "host/gpu/gl/gl_gpu.h"
#include "host/gpu/headless_gpu.h"
#include "host/window/sdl_window.h"

namespace Host {
namespace {

size_t CountFrom(size_t first, size_t total) { return total > first ? total - first : 0; }

/// The vertices that every stream of the call holds.
size_t VertexCount(const DrawCall& call) {
  // Stream 0 is required; the other may be absent. A bound stream with a stride of 0 counts as
  // holding no vertices.
  if (!call.streams[0].buffer) return 0;
  size_t count = std::numeric_limits<size_t>::max();
  for (const VertexStream& stream : call.streams) {
    if (stream.buffer) count = std::min(count, stream.stride ? stream.buffer->size / stream.stride : 0);
  }
  return count;
}

}  // namespace

bool GpuTexture::Write(int face, int level, Bytes pixels) {
  if (face < 0 || face >= shape.Faces() || level < 0 || level >= shape.levels) return false;
  if (pixels.size() < shape.LevelBytes(level)) return false;
  WriteLevel(face, level, pixels.first(shape.LevelBytes(level)));
  return true;
}

bool GpuBuffer::Write(size_t offset, Bytes bytes) {
  // Subtracting after the first test avoids the overflow that offset plus length could have.
  if (offset > size || bytes.size() > size - offset) return false;
  if (!bytes.empty()) WriteRange(offset, bytes);
  return true;
}

std::unique_ptr<Gpu> Gpu::Create(Window& window) {
  if (auto* sdlWindow = dynamic_cast<SdlWindow*>(&window)) return CreateGlGpu(*sdlWindow);
  if (HeadlessGpu::refuseCreation) return nullptr;
  return std::make_unique<HeadlessGpu>();
}

void Gpu::Draw(DrawCall call) {
  // With indices, the vertices only decide whether anything is drawn; the index values themselves
  // are not checked. A triangle list starting at index 6 of 16 has 10 left, so at most 3 triangles
  // are drawn.
  size_t elements = CountFrom(call.baseVertex, VertexCount(call));
  if (call.indices && elements > 0)
    elements = CountFrom(call.startIndex, call.indices->size / call.indices->IndexSize());
  call.primitiveCount = std::min<size_t>(call.primitiveCount, PrimitivesInElements(call.primitive, elements));
  if (call.primitiveCount > 0) DrawBounded(call);
}

}  // namespace Host
