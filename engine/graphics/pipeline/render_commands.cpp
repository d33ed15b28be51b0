/*
 * Holds the work of the pass commands that do more than store a value. Some act on what the pass
 * has selected by the time they run; PrepareRenderView and ComputeVisibility instead look back
 * through the command list once, in Prepare, and keep what they find. Drawing goes through the
 * pipeline's buckets: queue parts are dispatched into them, and a flush or the end of the scene
 * draws them.
 */
#include "engine/graphics/pipeline/render_commands.h"

#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_view.h"

namespace Tresk {
namespace {

RenderContext& Context() { return *GraphicGlobals::renderContext; }

/// The last command of that kind before `position`, enabled or not; null when there is none.
template <class Command>
const Command* LastBefore(const RCCommand& position, const RenderPass& pass) {
  const Command* last = nullptr;
  for (const PoolPtr<RCCommand>& command : pass.commands) {
    // A command sees only what stands before it, so a view selected later in the pass has no
    // effect on it.
    if (command.get() == &position) break;
    if (const Command* match = command->As<Command>()) last = match;
  }
  return last;
}

RenderView* ViewAt(const RCCommand& position, const RenderPass& pass) {
  const auto* command = LastBefore<RCCmdSetRenderView>(position, pass);
  return command ? command->view : nullptr;
}

}  // namespace

void RCCmdSetViewport::Execute(RenderPass& pass) {
  pass.viewport = rect;
  Context().SetViewport(rect.left, rect.top, rect.Width(), rect.Height());
}

void RCCmdClearBuffers::Execute(RenderPass&) {
  Context().Clear(clearValue, clearColor, clearDepth, depthValue, clearStencil, stencilValue);
}

void RCCmdDrawRenderQueuePart::Execute(RenderPass& pass) {
  // When Begin has failed, the buckets get no entries from this pass.
  if (pass.sceneBegun) pipeline->buckets.Dispatch(*this, pass);
}

void RCCmdFlushRenderQueues::Execute(RenderPass& pass) {
  if (pass.sceneBegun) pipeline->buckets.Flush(pass);
}

// The view is fixed here; replacing the one in the SetRenderView command afterwards does not
// change it.
void RCCmdPrepareRenderView::Prepare(const RenderPass& pass) { view = ViewAt(*this, pass); }

void RCCmdPrepareRenderView::Execute(RenderPass&) {
  if (!view) return;
  view->Update();
  view->PrepareMatrices();
}

// The targets must be selected by earlier commands, since they are read at this moment.
void RCCmdBegin::Execute(RenderPass& pass) { pass.sceneBegun = Context().Begin(pass.color, pass.depth); }

void RCCmdEnd::Execute(RenderPass& pass) {
  if (!pass.sceneBegun) return;
  // The leftovers need the scene still open, so they are drawn before it ends.
  pipeline->buckets.Flush(pass);
  Context().End();
}

void RCCmdComputeVisibility::Prepare(const RenderPass& pass) {
  view = ViewAt(*this, pass);
  const auto* command = LastBefore<RCCmdSetRenderQueue>(*this, pass);
  queue = command ? command->queue : nullptr;
}

void RCCmdComputeVisibility::Execute(RenderPass&) {
  if (view && queue) view->ComputeVisibility(*queue);
}

void RCCmdFlushDebugPrimitives::Execute(RenderPass& pass) {
  RenderView* view = pass.view;
  if (!view || !view->debugDraw) return;
  view->PrepareMatrices();

  // Settings are sent only when the index changes: for indices 3, 3, keep, 5 they are applied
  // before the first and the fourth primitive, and the third draws with 3.
  int applied = DebugPrimitive::kKeepSettings;
  for (const PoolPtr<DebugPrimitive>& primitive : view->debugPrimitives) {
    if (primitive->settingsIndex != DebugPrimitive::kKeepSettings && primitive->settingsIndex != applied) {
      applied = primitive->settingsIndex;
      pipeline->ApplyContextSettings(applied);
    }
    primitive->Draw(*view);
  }
}

void RCCmdSetScreen::Execute(RenderPass&) { Context().currentScreen = screenIndex; }

void RCCmdCallFunction::Execute(RenderPass&) {
  if (function) function(argument);
}

void RCCmdSetAlphaWrite::Execute(RenderPass&) { Context().SetAlphaWrite(enable); }

}  // namespace Tresk
