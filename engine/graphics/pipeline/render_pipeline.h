#pragma once

#include <string_view>

#include "engine/core/containers/hash_map.h"
#include "engine/graphics/pipeline/context_settings_table.h"
#include "engine/graphics/pipeline/operation_pool.h"
#include "engine/graphics/pipeline/render_bucket_set.h"
#include "engine/graphics/pipeline/render_commands.h"
#include "engine/graphics/pipeline/render_operation.h"

namespace Tresk {

class RCCmdDrawQuadList;
class Scene;
struct Camera;

/// Owns named views, queues and passes, the render-state presets and the render operations that they use.
/// Its owner builds it once: views and queues, then for each pass AddPass, the command builders in order, and
/// PreparePass. Every frame the owner submits passes to it and then submits it to GraphicGlobals.
/// It must be destroyed before the scenes of its views, and before the graphics module stops.
class RenderPipeline {
 public:
  /// Starts with the default presets, whose indices it writes to GraphicGlobals::defaultSettings.
  RenderPipeline();
  ~RenderPipeline();
  RenderPipeline(const RenderPipeline&) = delete;
  RenderPipeline& operator=(const RenderPipeline&) = delete;

  /// Using a name twice for one kind of thing, or naming one that was never added, is a fatal error.
  RenderView& AddRenderView(std::string_view name, Scene& scene, const Camera& camera,
                            const Color& colorScale = Color::White, const Color& colorBias = {});
  RenderQueue& AddRenderQueue(std::string_view name);
  RenderPass& AddPass(std::string_view name);
  /// Completes the pass that was added last.
  void PreparePass();

  /// Null when there is none of that name.
  RenderPass* FindPass(std::string_view name) const;
  RenderView* FindView(std::string_view name) const;
  RenderQueue* FindQueue(std::string_view name) const;

  /// Each builder appends one command to the pass that is being built. The pass owns it.
  RCCmdSetViewport& AddSetViewport(const ViewportRect& rect);
  RCCmdSetRenderView& AddSetRenderView(std::string_view viewName);
  RCCmdSetRenderQueue& AddSetRenderQueue(std::string_view queueName);
  RCCmdSetColorBuffer& AddSetColorBuffer();
  RCCmdSetDepthStencilBuffer& AddSetDepthStencilBuffer();
  /// The depth buffer is always cleared.
  RCCmdClearBuffers& AddClearBuffers(const Color& color, bool clearColor, float depth);
  RCCmdBegin& AddBegin();
  RCCmdPrepareRenderView& AddPrepareRenderView();
  RCCmdComputeVisibility& AddComputeVisibility();
  RCCmdDrawRenderQueuePart& AddDrawRenderQueuePart(uint32_t firstLayer, uint32_t lastLayer,
                                                   RenderBucket bucket, std::string_view materialTechnique,
                                                   std::string_view drawTechnique);
  RCCmdFlushRenderQueues& AddFlushRenderQueues();
  RCCmdEnd& AddEnd();
  RCCmdDrawQuadList& AddDrawQuadList();
  RCCmdFlushDebugPrimitives& AddFlushDebugPrimitives();
  RCCmdCallFunction& AddCallFunction(RCCmdCallFunction::Function function, void* argument);
  RCCmdSetScreen& AddSetScreen(int screenIndex);
  RCCmdSetAlphaWrite& AddSetAlphaWrite(bool enable);
  RCCmdSetCustomContextSettings& AddSetCustomContextSettings(const ContextSettings& settings);

  /// The pass runs in the next frame, once for each submission, unless it is inactive.
  void SubmitPass(std::string_view name);
  /// Runs the submitted passes and forgets the submissions.
  void Execute();
  /// Drops what was submitted and queued for this frame, whether or not it was drawn.
  void EndFrame();

  /// Sends a preset to the render context. An index that names none changes nothing.
  void ApplyContextSettings(int index) const;

  /// The operation comes without lights; its other fields are as its last borrower left them.
  RenderOperationMesh& AcquireMeshOperation();
  RenderOperationParticleSystem& AcquireParticleOperation();
  /// Returns the operation to the pipeline that it came from.
  static void ReleaseOperation(RenderOperation& operation);

  ContextSettingsTable contextSettings;
  RenderBucketSet buckets;
  OperationPool<RenderOperationMesh> meshOperations;
  OperationPool<RenderOperationParticleSystem> particleOperations;

 private:
  template <class Command>
  Command& Append();
  RenderPass& CurrentPass() const;

  NameMap<PoolPtr<RenderPass>> passes_;
  NameMap<PoolPtr<RenderView>> views_;
  NameMap<PoolPtr<RenderQueue>> queues_;
  Array<RenderPass*> submittedPasses_{Pools::graphic};
  RenderPass* currentPass_ = nullptr;
};

}  // namespace Tresk
