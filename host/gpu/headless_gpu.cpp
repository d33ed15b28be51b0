/*
 * Stands in for a graphics device without drawing: setters remember the latest state, and a draw
 * copies it into the current frame, which Present moves to lastFrame. A draw is recorded only
 * while a program is set, and SetProgram forgets the texture, so the order is program, texture,
 * draw.
 */
#include "host/gpu/headless_gpu.h"

#include <algorithm>

namespace Host {
namespace {

class HeadlessConstants final : public GpuConstants {
 public:
  explicit HeadlessConstants(std::shared_ptr<int> liveCount) : live_(std::move(liveCount)) {}
  void Write(Bytes) override {}

 private:
  LiveObject live_;
};

std::shared_ptr<GpuTexture> MakeSurface(Size size, PixelFormat format) {
  const TextureShape shape{.width = size.width, .height = size.height, .format = format};
  // The count is the surface's own, so LiveObjectCount does not include the back and depth
  // buffers.
  return std::make_shared<HeadlessTexture>(shape, std::make_shared<int>(0));
}

}  // namespace

HeadlessTexture::HeadlessTexture(const TextureShape& shape, std::shared_ptr<int> liveCount)
    : GpuTexture(shape), live_(std::move(liveCount)) {}

void HeadlessTexture::WriteLevel(int face, int level, Bytes bytes) {
  // Empty pixels mean that the device did not keep contents. Otherwise bytes must be no longer
  // than level 0, as the copy checks no bound.
  if (face == 0 && level == 0 && !pixels.empty()) std::ranges::copy(bytes, pixels.begin());
}

HeadlessBuffer::HeadlessBuffer(BufferKind kind, size_t size, std::shared_ptr<int> liveCount)
    : GpuBuffer(kind, size), live_(std::move(liveCount)) {}

void HeadlessBuffer::WriteRange(size_t offset, Bytes bytes) {
  // With contents kept, offset plus the length of bytes must stay within the buffer's size.
  if (!contents.empty()) std::ranges::copy(bytes, contents.begin() + offset);
}

int HeadlessGpu::MultisampleQualityLevels(int samples) const {
  return samples <= kMaxSamples ? kQualityLevels : 0;
}

bool HeadlessGpu::Reset(const SwapChainDesc& desc) {
  // A refused reset leaves the old swap chain, surfaces and lost flag as they were.
  if (refuseResets || desc.size.IsEmpty()) return false;
  swapChain = desc;
  backBuffer_ = MakeSurface(desc.size, PixelFormat::Bgrx8);
  depthBuffer_ = MakeSurface(desc.size, PixelFormat::Depth24Stencil8);
  // Must follow the new surfaces: target_ is a plain pointer and may still name one just released.
  // This also sets the viewport to the full back buffer.
  SetTargets(BackBuffer(), DepthBuffer());
  lost = false;
  ++resets;
  return true;
}

bool HeadlessGpu::Present() {
  // Happens on a lost device too, so its draws still end up in lastFrame; only the count of
  // presents stays.
  std::swap(frame, lastFrame);
  frame.draws.clear();
  frame.clears.clear();
  if (!lost) ++presents;
  return !lost;
}

std::shared_ptr<GpuTexture> HeadlessGpu::CreateTexture(const TextureShape& shape) {
  if (!shape.IsValid()) return nullptr;
  auto texture = std::make_shared<HeadlessTexture>(shape, liveCount_);
  if (keepContents) texture->pixels.resize(shape.LevelBytes(0));
  return texture;
}

std::unique_ptr<GpuBuffer> HeadlessGpu::CreateBuffer(BufferKind kind, size_t size, bool) {
  auto buffer = std::make_unique<HeadlessBuffer>(kind, size, liveCount_);
  if (keepContents) buffer->contents.resize(size);
  return buffer;
}

std::unique_ptr<GpuConstants> HeadlessGpu::CreateConstants(size_t) {
  return std::make_unique<HeadlessConstants>(liveCount_);
}

GpuProgram* HeadlessGpu::GetProgram(const ProgramSource& source) {
  // Named apart even when their texts are equal, so that a recorded draw tells which technique made it.
  HeadlessProgram& program = programs_[source.effectName + '\n' + source.techniqueName];
  program.effectName = source.effectName;
  program.techniqueName = source.techniqueName;
  // A map's elements do not move when others are added, so the pointer stays valid as long as the
  // device.
  return &program;
}

void HeadlessGpu::SetTargets(GpuTexture* color, GpuTexture* depth) {
  // A pass with depth alone takes its size from the depth texture. With neither, the viewport
  // keeps its last value.
  target_ = color ? color : depth;
  if (target_) viewport = {0, 0, target_->shape.width, target_->shape.height};
}

void HeadlessGpu::SetState(const RenderState& newState) {
  state = newState;
  ++stateChanges;
}

void HeadlessGpu::SetProgram(GpuProgram* program) {
  program_ = static_cast<HeadlessProgram*>(program);
  texture_ = nullptr;
}

void HeadlessGpu::SetTexture(size_t unit, GpuTexture* texture, const SamplerState&) {
  if (unit == 0) texture_ = texture;
}

void HeadlessGpu::DrawTriangles(Bytes vertices, uint32_t stride) {
  DrawCall call;
  call.streams[0].stride = stride;
  // The stride must not be zero. 96 bytes at a stride of 16 make 6 elements.
  call.primitiveCount = PrimitivesInElements(Primitive::Triangles, vertices.size() / stride);
  Record(call, vertices);
}

void HeadlessGpu::Record(const DrawCall& call, Bytes vertices) {
  if (!program_) return;
  frame.draws.push_back(
      {call, program_, state, viewport, layout_, target_, texture_, {vertices.begin(), vertices.end()}});
  // The callback gets the stored record itself, by a reference that a later draw may invalidate
  // when the vector grows.
  if (onDraw) onDraw(frame.draws.back());
  if (counting_) counted_ += {.draws = 1, .primitives = call.primitiveCount};
}

DrawCost HeadlessGpu::StopCounting() {
  // Stopping without a start, or twice, gives a zero cost rather than an old one.
  const DrawCost cost = counting_ ? counted_ : DrawCost{};
  counting_ = false;
  return cost;
}

}  // namespace Host
