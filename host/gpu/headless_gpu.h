#pragma once

#include <functional>
#include <map>

#include "host/gpu/gpu.h"
#include "host/gpu/live_object.h"

namespace Host {

class HeadlessTexture final : public GpuTexture {
 public:
  HeadlessTexture(const TextureShape& shape, std::shared_ptr<int> liveCount);

  /// The first level of the first face, if the device kept contents when it made this; else empty.
  std::vector<uint8_t> pixels;

 private:
  void WriteLevel(int face, int level, Bytes bytes) override;

  LiveObject live_;
};

class HeadlessBuffer final : public GpuBuffer {
 public:
  HeadlessBuffer(BufferKind kind, size_t size, std::shared_ptr<int> liveCount);

  /// What was written, if the device kept contents when it made this; else empty.
  std::vector<uint8_t> contents;

 private:
  void WriteRange(size_t offset, Bytes bytes) override;

  LiveObject live_;
};

struct HeadlessProgram final : GpuProgram {
  std::string effectName;
  std::string techniqueName;
};

/// One draw with the state that it met. Its pointers are valid while their objects live.
struct RecordedDraw {
  DrawCall call;
  const HeadlessProgram* program = nullptr;
  RenderState state;
  Viewport viewport;
  VertexLayout layout = {};
  const GpuTexture* target = nullptr;
  const GpuTexture* texture = nullptr;  ///< Of the first sampler.
  std::vector<uint8_t> vertices;        ///< Of DrawTriangles; empty for a draw from buffers.
};

struct RecordedFrame {
  std::vector<RecordedDraw> draws;
  std::vector<ClearRequest> clears;
};

/// A device that draws nothing and records what it is asked. It does not look into GLSL.
class HeadlessGpu final : public Gpu {
 public:
  static constexpr int kMaxSamples = 4;
  static constexpr int kQualityLevels = 2;

  /// While set, Gpu::Create fails for headless windows.
  static inline bool refuseCreation = false;

  int MultisampleQualityLevels(int samples) const override;
  bool Reset(const SwapChainDesc& desc) override;
  GpuTexture* BackBuffer() override { return backBuffer_.get(); }
  GpuTexture* DepthBuffer() override { return depthBuffer_.get(); }
  bool Present() override;
  Image ReadBackBuffer() override { return {}; }

  std::shared_ptr<GpuTexture> CreateTexture(const TextureShape& shape) override;
  std::unique_ptr<GpuBuffer> CreateBuffer(BufferKind kind, size_t size, bool dynamic) override;
  std::unique_ptr<GpuConstants> CreateConstants(size_t size) override;
  GpuProgram* GetProgram(const ProgramSource& source) override;
  int LiveObjectCount() const override { return *liveCount_; }

  bool BeginScene() override { return !refuseScenes; }
  void EndScene() override { ++scenesEnded; }
  void SetTargets(GpuTexture* color, GpuTexture* depth) override;
  void SetViewport(const Viewport& newViewport) override { viewport = newViewport; }
  void SetState(const RenderState& newState) override;
  void SetProgram(GpuProgram* program) override;
  void SetConstants(size_t, GpuConstants&) override {}
  void SetTexture(size_t unit, GpuTexture* texture, const SamplerState& sampler) override;
  void SetVertexLayout(const VertexLayout& layout) override { layout_ = layout; }
  void Clear(const ClearRequest& request) override { frame.clears.push_back(request); }
  void DrawTriangles(Bytes vertices, uint32_t stride) override;
  /// Counts draws and primitives only.
  void StartCounting() override {
    counted_ = {};
    counting_ = true;
  }
  DrawCost StopCounting() override;

  /// Set it to lose the device: Present fails until a Reset succeeds.
  bool lost = false;
  bool refuseResets = false;
  bool refuseScenes = false;
  /// Whether textures and buffers made from now on keep what is written to them.
  bool keepContents = false;
  /// Runs at each draw: the moment to read an effect's values.
  std::function<void(const RecordedDraw&)> onDraw;

  RecordedFrame frame;      ///< Since the last Present.
  RecordedFrame lastFrame;  ///< Between the last two.
  SwapChainDesc swapChain;
  RenderState state;
  Viewport viewport;
  int stateChanges = 0;
  int scenesEnded = 0;
  int resets = 0;
  int presents = 0;

 private:
  void DrawBounded(const DrawCall& call) override { Record(call, {}); }
  void Record(const DrawCall& call, Bytes vertices);

  std::shared_ptr<int> liveCount_ = std::make_shared<int>(0);
  std::shared_ptr<GpuTexture> backBuffer_;
  std::shared_ptr<GpuTexture> depthBuffer_;
  std::map<std::string, HeadlessProgram> programs_;
  const HeadlessProgram* program_ = nullptr;
  const GpuTexture* target_ = nullptr;
  const GpuTexture* texture_ = nullptr;
  VertexLayout layout_ = {};
  DrawCost counted_;
  bool counting_ = false;
};

}  // namespace Host
