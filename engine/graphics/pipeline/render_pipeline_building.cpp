/*
 * Builds the pipeline's contents by name and by command. AddPass opens a pass, each command
 * builder appends to that open pass, and PreparePass lets the commands find their earlier
 * selections and closes it. Names are turned into pointers while building, so views and queues
 * must be added before the commands that name them. Returned references point to pooled objects
 * that the pipeline or its pass owns.
 */
#include <string>

#include "engine/graphics/pipeline/quad_list.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/graphics/pipeline/render_view.h"
#include "host/system/fatal_error.h"

namespace Tresk {
namespace {

template <class T>
T& Register(NameMap<PoolPtr<T>>& map, PoolPtr<T> object) {
  // Taken before the pointer is moved into the map. It refers to the pooled object and not to the
  // map's slot, so it stays valid as the map grows.
  T& added = *object;
  if (map.Contains(added.name.Text())) {
    Host::FatalError("A render pipeline is given \"%s\" twice.", added.name.CStr());
  }
  map.Insert(added.name.Text(), std::move(object));
  return added;
}

template <class T>
T* Require(T* object, std::string_view name) {
  // A string_view need not end in a zero, which %s requires, hence the copy.
  if (!object) Host::FatalError("The render pipeline has no \"%s\".", std::string(name).c_str());
  return object;
}

}  // namespace

RenderView& RenderPipeline::AddRenderView(std::string_view name, Scene& scene, const Camera& camera,
                                          const Color& colorScale, const Color& colorBias) {
  return Register(views_,
                  MakePooled<RenderView>(Pools::graphic, *this, name, scene, camera, colorScale, colorBias));
}

RenderQueue& RenderPipeline::AddRenderQueue(std::string_view name) {
  return Register(queues_, MakePooled<RenderQueue>(Pools::graphic, name));
}

RenderPass& RenderPipeline::AddPass(std::string_view name) {
  // This also ends building of the previous pass. If PreparePass was not called for that one, its
  // commands never get their Prepare.
  currentPass_ = &Register(passes_, MakePooled<RenderPass>(Pools::graphic, name));
  return *currentPass_;
}

// Fatal before the first AddPass and again after each PreparePass.
RenderPass& RenderPipeline::CurrentPass() const { return *Require(currentPass_, "pass being built"); }

void RenderPipeline::PreparePass() {
  const RenderPass& pass = CurrentPass();
  // Until this runs, PrepareRenderView and ComputeVisibility have null pointers and do nothing.
  for (const PoolPtr<RCCommand>& command : pass.commands) command->Prepare(pass);
  // A builder called from now on is a fatal error until the next AddPass.
  currentPass_ = nullptr;
}

void RenderPipeline::SubmitPass(std::string_view name) {
  // Submitting a name twice stores its pass twice, and it then runs twice.
  submittedPasses_.PushBack(Require(FindPass(name), name));
}

template <class Command>
Command& RenderPipeline::Append() {
  // The array holds pointers, so appending more commands does not move this one and callers may
  // keep the reference.
  RCCommand& command = *CurrentPass().commands.EmplaceBack(MakePooled<Command>(Pools::graphic));
  command.pipeline = this;
  return static_cast<Command&>(command);
}

// The target starts at its defaults; the caller sets it through the returned reference.
RCCmdSetColorBuffer& RenderPipeline::AddSetColorBuffer() { return Append<RCCmdSetColorBuffer>(); }
RCCmdSetDepthStencilBuffer& RenderPipeline::AddSetDepthStencilBuffer() {
  return Append<RCCmdSetDepthStencilBuffer>();
}
RCCmdBegin& RenderPipeline::AddBegin() { return Append<RCCmdBegin>(); }
// Takes no view name: PreparePass finds the nearest AddSetRenderView before it.
RCCmdPrepareRenderView& RenderPipeline::AddPrepareRenderView() { return Append<RCCmdPrepareRenderView>(); }
// Needs both a view and a queue selected earlier in the pass.
RCCmdComputeVisibility& RenderPipeline::AddComputeVisibility() { return Append<RCCmdComputeVisibility>(); }
RCCmdFlushRenderQueues& RenderPipeline::AddFlushRenderQueues() { return Append<RCCmdFlushRenderQueues>(); }
RCCmdEnd& RenderPipeline::AddEnd() { return Append<RCCmdEnd>(); }
RCCmdDrawQuadList& RenderPipeline::AddDrawQuadList() { return Append<RCCmdDrawQuadList>(); }
RCCmdFlushDebugPrimitives& RenderPipeline::AddFlushDebugPrimitives() {
  return Append<RCCmdFlushDebugPrimitives>();
}

RCCmdSetViewport& RenderPipeline::AddSetViewport(const ViewportRect& rect) {
  auto& command = Append<RCCmdSetViewport>();
  // The rectangle is copied; to change it later, write to the returned command.
  command.rect = rect;
  return command;
}

RCCmdSetRenderView& RenderPipeline::AddSetRenderView(std::string_view viewName) {
  auto& command = Append<RCCmdSetRenderView>();
  command.view = Require(FindView(viewName), viewName);
  return command;
}

RCCmdSetRenderQueue& RenderPipeline::AddSetRenderQueue(std::string_view queueName) {
  auto& command = Append<RCCmdSetRenderQueue>();
  command.queue = Require(FindQueue(queueName), queueName);
  return command;
}

RCCmdClearBuffers& RenderPipeline::AddClearBuffers(const Color& color, bool clearColor, float depth) {
  auto& command = Append<RCCmdClearBuffers>();
  // The depth and stencil switches keep the command's defaults, which are on and off.
  command.clearValue = color;
  command.clearColor = clearColor;
  command.depthValue = depth;
  return command;
}

RCCmdDrawRenderQueuePart& RenderPipeline::AddDrawRenderQueuePart(uint32_t firstLayer, uint32_t lastLayer,
                                                                 RenderBucket bucket,
                                                                 std::string_view materialTechnique,
                                                                 std::string_view drawTechnique) {
  auto& command = Append<RCCmdDrawRenderQueuePart>();
  // Layers 2 to 4 mean 2, 3 and 4; a first layer above the last takes nothing.
  command.firstLayer = firstLayer;
  command.lastLayer = lastLayer;
  command.bucket = bucket;
  command.materialTechnique = InternedString(materialTechnique);
  command.drawTechnique = InternedString(drawTechnique);
  return command;
}

RCCmdCallFunction& RenderPipeline::AddCallFunction(RCCmdCallFunction::Function function, void* argument) {
  auto& command = Append<RCCmdCallFunction>();
  command.function = function;
  // Only the pointer is kept, so what it refers to must live as long as the pass may run.
  command.argument = argument;
  return command;
}

RCCmdSetScreen& RenderPipeline::AddSetScreen(int screenIndex) {
  auto& command = Append<RCCmdSetScreen>();
  command.screenIndex = screenIndex;
  return command;
}

RCCmdSetAlphaWrite& RenderPipeline::AddSetAlphaWrite(bool enable) {
  auto& command = Append<RCCmdSetAlphaWrite>();
  command.enable = enable;
  return command;
}

RCCmdSetCustomContextSettings& RenderPipeline::AddSetCustomContextSettings(const ContextSettings& settings) {
  auto& command = Append<RCCmdSetCustomContextSettings>();
  // Add this before the queue parts for the Custom bucket: Dispatch already reads the depth-write
  // flag from the pass, while Flush reads the settings when it draws.
  command.settings = settings;
  return command;
}

}  // namespace Tresk
