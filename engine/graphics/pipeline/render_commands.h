#pragma once

#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/names/interned_string.h"
#include "engine/graphics/pipeline/render_bucket.h"
#include "engine/graphics/pipeline/render_pass.h"

namespace Tresk {

class RenderPipeline;

enum class RCCommandType : uint32_t {
  SetViewport = 0,
  SetRenderView = 1,
  SetRenderQueue = 2,
  SetColorBuffer = 3,
  SetDepthStencilBuffer = 4,
  ClearBuffers = 7,
  DrawRenderQueuePart = 8,
  FlushRenderQueues = 9,
  PrepareRenderView = 10,
  Begin = 11,
  End = 12,
  ComputeVisibility = 15,
  DrawQuadList = 19,
  FlushDebugPrimitives = 20,
  SetScreen = 21,
  CallFunction = 22,
  SetAlphaWrite = 24,
  SetCustomContextSettings = 27,
};

/// One step of a pass, made by the builders of RenderPipeline. A command that lacks the view or the queue
/// that it works on does nothing.
class RCCommand {
 public:
  virtual ~RCCommand() = default;

  virtual RCCommandType GetType() const = 0;
  /// Called once, when the pass is complete.
  virtual void Prepare(const RenderPass&) {}
  virtual void Execute(RenderPass& pass) = 0;

  /// This command as a `Command`, or null if it is of another kind.
  template <class Command>
  Command* As() {
    return GetType() == Command::kType ? static_cast<Command*>(this) : nullptr;
  }

  RenderPipeline* pipeline = nullptr;
  bool enabled = true;
};

template <RCCommandType Type>
class RCCommandOfType : public RCCommand {
 public:
  static constexpr RCCommandType kType = Type;
  RCCommandType GetType() const final { return Type; }
};

struct RCCmdSetViewport final : RCCommandOfType<RCCommandType::SetViewport> {
  void Execute(RenderPass& pass) override;

  ViewportRect rect;  ///< May be rewritten between frames.
};

struct RCCmdSetRenderView final : RCCommandOfType<RCCommandType::SetRenderView> {
  void Execute(RenderPass& pass) override { pass.view = view; }

  RenderView* view = nullptr;
};

struct RCCmdSetRenderQueue final : RCCommandOfType<RCCommandType::SetRenderQueue> {
  void Execute(RenderPass& pass) override { pass.queue = queue; }

  RenderQueue* queue = nullptr;
};

struct RCCmdSetColorBuffer final : RCCommandOfType<RCCommandType::SetColorBuffer> {
  void Execute(RenderPass& pass) override { pass.color = target; }

  TargetSelection target;
};

struct RCCmdSetDepthStencilBuffer final : RCCommandOfType<RCCommandType::SetDepthStencilBuffer> {
  void Execute(RenderPass& pass) override { pass.depth = target; }

  TargetSelection target;
};

struct RCCmdClearBuffers final : RCCommandOfType<RCCommandType::ClearBuffers> {
  void Execute(RenderPass& pass) override;

  bool clearColor = false;
  bool clearDepth = true;
  bool clearStencil = false;
  Color clearValue;
  float depthValue = 1;
  uint8_t stencilValue = 0;
};

/// Moves the entries of some layers whose material has one technique into a bucket, to be drawn with another.
struct RCCmdDrawRenderQueuePart final : RCCommandOfType<RCCommandType::DrawRenderQueuePart> {
  void Execute(RenderPass& pass) override;

  uint32_t firstLayer = 0;
  uint32_t lastLayer = 0;
  RenderBucket bucket = RenderBucket::Opaque;
  InternedString materialTechnique;
  InternedString drawTechnique;
};

/// Sorts, draws and empties the buckets.
struct RCCmdFlushRenderQueues final : RCCommandOfType<RCCommandType::FlushRenderQueues> {
  void Execute(RenderPass& pass) override;
};

/// Updates the view that was selected last before it, and prepares its matrices.
struct RCCmdPrepareRenderView final : RCCommandOfType<RCCommandType::PrepareRenderView> {
  void Prepare(const RenderPass& pass) override;
  void Execute(RenderPass& pass) override;

  RenderView* view = nullptr;
};

/// Opens the device's scene on the selected targets.
struct RCCmdBegin final : RCCommandOfType<RCCommandType::Begin> {
  void Execute(RenderPass& pass) override;
};

/// Draws what is left in the buckets and closes the device's scene.
struct RCCmdEnd final : RCCommandOfType<RCCommandType::End> {
  void Execute(RenderPass& pass) override;
};

/// Fills the queue from the view, as they were selected last before it.
struct RCCmdComputeVisibility final : RCCommandOfType<RCCommandType::ComputeVisibility> {
  void Prepare(const RenderPass& pass) override;
  void Execute(RenderPass& pass) override;

  RenderView* view = nullptr;
  RenderQueue* queue = nullptr;
};

struct RCCmdFlushDebugPrimitives final : RCCommandOfType<RCCommandType::FlushDebugPrimitives> {
  void Execute(RenderPass& pass) override;
};

struct RCCmdSetScreen final : RCCommandOfType<RCCommandType::SetScreen> {
  void Execute(RenderPass& pass) override;

  int screenIndex = 0;
};

struct RCCmdCallFunction final : RCCommandOfType<RCCommandType::CallFunction> {
  using Function = void (*)(void* argument);

  void Execute(RenderPass& pass) override;

  Function function = nullptr;  ///< May be null.
  void* argument = nullptr;
};

struct RCCmdSetAlphaWrite final : RCCommandOfType<RCCommandType::SetAlphaWrite> {
  void Execute(RenderPass& pass) override;

  bool enable = false;
};

struct RCCmdSetCustomContextSettings final : RCCommandOfType<RCCommandType::SetCustomContextSettings> {
  void Execute(RenderPass& pass) override { pass.customSettings = settings; }

  ContextSettings settings;
};

}  // namespace Tresk
