/*
 * Files queue entries into buckets by pointer and later draws the buckets in enum order. Dispatch
 * only chooses a bucket and writes the technique and depth flag into the entry; nothing reaches
 * the device before Flush. An entry holds one technique and one flag, so dispatching it twice
 * before a Flush draws it twice with the later values.
 */
#include "engine/graphics/pipeline/render_bucket_set.h"

#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/render_material.h"
#include "engine/graphics/pipeline/draw_tally.h"
#include "engine/graphics/pipeline/render_commands.h"
#include "engine/graphics/pipeline/render_queue.h"

namespace Tresk {
namespace {

/// The room that each bucket starts with, and by which it grows.
constexpr std::array<uint32_t, kRenderBucketCount> kBucketRoom = {1000, 1000, 500, 200, 200, 200, 200};

/// None for an entry that is not to be drawn.
RenderBucket ChooseBucket(const RenderQueueEntry& entry, RenderBucket wanted) {
  const float scale = entry.colorScale.a;
  const float bias = entry.colorBias.a;
  // Tested first, so it holds for every bucket, Additive and Custom included.
  if (scale == 0 && bias == 0) return RenderBucket::None;

  switch (wanted) {
    // An entry with scale 0.5 and bias 0 is left out here, and the case below moves it from Opaque
    // to AlphaBlended.
    case RenderBucket::DepthOnly: return scale == 1 || bias == 1 ? wanted : RenderBucket::None;
    case RenderBucket::Opaque:
    case RenderBucket::CutOut: return scale < 1 ? RenderBucket::AlphaBlended : wanted;
    default: return wanted;
  }
}

bool WritesDepth(RenderBucket bucket, const RenderPass& pass) {
  // Relies on DepthOnly, Opaque and CutOut being the first three enumerators.
  return bucket == RenderBucket::Custom ? pass.customSettings.depthWrite : bucket <= RenderBucket::CutOut;
}

}  // namespace

RenderBucketSet::RenderBucketSet() {
  for (size_t i = 0; i < kRenderBucketCount; ++i) {
    buckets_[i] = Array<RenderQueueEntry*>(Pools::graphic, kBucketRoom[i]);
    buckets_[i].Reserve(kBucketRoom[i]);
  }
}

void RenderBucketSet::Dispatch(const RCCmdDrawRenderQueuePart& part, const RenderPass& pass) {
  if (!pass.queue) return;
  // Both ends are included, and a last layer beyond the layer count is cut off.
  for (uint32_t layer = part.firstLayer; layer <= part.lastLayer && layer < kMaterialLayerCount; ++layer) {
    for (RenderQueueEntry& entry : pass.queue->lists[layer]) {
      if (entry.material->technique != part.materialTechnique) continue;
      const RenderBucket bucket = ChooseBucket(entry, part.bucket);
      // None equals the bucket count, so it would index past the end of the array below.
      if (bucket == RenderBucket::None) continue;

      entry.drawTechnique = part.drawTechnique;
      entry.depthWrite = WritesDepth(bucket, pass);
      buckets_[static_cast<size_t>(bucket)].PushBack(&entry);
    }
  }
}

void RenderBucketSet::Flush(const RenderPass& pass) {
  // Without a view nothing is drawn, but the buckets are still emptied below.
  for (size_t i = 0; pass.view && i < kRenderBucketCount; ++i) {
    if (buckets_[i].Empty()) continue;
    const auto bucket = static_cast<RenderBucket>(i);
    SortBucket(buckets_[i], bucket);
    GraphicGlobals::renderContext->ApplyBlendPreset(static_cast<BlendPreset>(bucket), &pass.customSettings);
    DrawTally* tally = GraphicGlobals::drawTally;
    if (tally) tally->ChargeTo(*pass.view, bucket);
    DrawBucket(buckets_[i], bucket, *pass.view);
    if (tally) tally->ChargeTo(DrawTally::kOutsideBuckets);
  }
  Clear();
}

}  // namespace Tresk
