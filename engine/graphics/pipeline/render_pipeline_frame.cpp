/*
 * Runs or drops the passes submitted for a frame, then empties the per-frame lists. Execute clears
 * the submissions itself, so EndFrame drops quads only for passes submitted but not executed
 * since.
 */
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/graphics/pipeline/render_view.h"

namespace Tresk {

void RenderPipeline::Execute() {
  for (RenderPass* pass : submittedPasses_) {
    if (pass->state == PassState::Active) {
      pass->Run();
    } else {
      pass->DropQuads();
    }
  }
  submittedPasses_.Clear();
}

void RenderPipeline::EndFrame() {
  for (RenderPass* pass : submittedPasses_) pass->DropQuads();
  submittedPasses_.Clear();
  for (const auto& view : views_) view.value->debugPrimitives.Clear();
  buckets.Clear();
  for (const auto& queue : queues_) queue.value->Clear();
}

}  // namespace Tresk
