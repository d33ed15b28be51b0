#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/names/interned_string.h"
#include "engine/graphics/pipeline/render_bucket.h"

namespace Tresk {

class RenderView;
struct RCCmdDrawRenderQueuePart;
struct RenderPass;
struct RenderQueueEntry;

/// The queue entries that wait to be drawn, by bucket. They stay in their queue, which must not grow before
/// the next Flush.
class RenderBucketSet {
 public:
  RenderBucketSet();

  /// Takes the entries of the pass's queue that `part` asks for. Invisible ones are left out, and faded ones
  /// go from the opaque buckets to the blended one.
  void Dispatch(const RCCmdDrawRenderQueuePart& part, const RenderPass& pass);
  /// Sorts every bucket, draws it with the pass's view and empties it.
  void Flush(const RenderPass& pass);
  void Clear() {
    for (Array<RenderQueueEntry*>& bucket : buckets_) bucket.Clear();
  }

 private:
  std::array<Array<RenderQueueEntry*>, kRenderBucketCount> buckets_;
};

/// Puts the entries in the order in which that bucket is drawn.
void SortBucket(std::span<RenderQueueEntry*> entries, RenderBucket bucket);

/// Binds and draws the entries in order. The blend preset of the bucket is the caller's to apply.
void DrawBucket(std::span<RenderQueueEntry* const> entries, RenderBucket bucket, RenderView& view);

}  // namespace Tresk
