/*
 * Orders the entries of a bucket in place, by a rule that depends on the bucket. Opaque entries
 * mix depth with material, alpha-blended ones go strictly by depth, depth-only ones keep their
 * order, and the rest are grouped by material record and operation.
 */
#include <cstdint>
#include <utility>

#include "engine/graphics/material/render_material.h"
#include "engine/graphics/pipeline/render_bucket_set.h"
#include "engine/graphics/pipeline/render_queue.h"

namespace Tresk {
namespace {

// Integers are compared because < on pointers to unrelated objects has no specified result.
uintptr_t AddressOf(const void* object) { return reinterpret_cast<uintptr_t>(object); }
uintptr_t RecordOf(const RenderQueueEntry& entry) { return AddressOf(entry.material->resource.Slot()); }

/// Not a strict ordering: two entries can each come before the other.
bool NearerOrEarlierMaterial(const RenderQueueEntry& a, const RenderQueueEntry& b) {
  return a.depth > b.depth || (a.material->shader == b.material->shader && RecordOf(a) < RecordOf(b));
}

bool Farther(const RenderQueueEntry& a, const RenderQueueEntry& b) {
  // The address settles equal depths, which QuickSort would otherwise leave in no fixed order.
  return a.depth < b.depth || (a.depth == b.depth && AddressOf(&a) < AddressOf(&b));
}

bool EarlierMaterialOrOperation(const RenderQueueEntry& a, const RenderQueueEntry& b) {
  return std::pair(RecordOf(a), AddressOf(a.operation)) < std::pair(RecordOf(b), AddressOf(b.operation));
}

/// Stays within its range for any `before` that never puts an entry before itself, which std::sort does not.
template <auto before>
void QuickSort(RenderQueueEntry** entries, ptrdiff_t first, ptrdiff_t last) {
  while (first < last) {
    // This refers to the entry and not to its place in the array, so the swaps below do not change
    // the pivot.
    const RenderQueueEntry& pivot = *entries[first + (last - first) / 4];
    ptrdiff_t i = first;
    ptrdiff_t j = last;
    while (i <= j) {
      while (before(*entries[i], pivot)) ++i;
      while (before(pivot, *entries[j])) --j;
      if (i <= j) std::swap(entries[i++], entries[j--]);
    }
    QuickSort<before>(entries, first, j);
    first = i;
  }
}

}  // namespace

void SortBucket(std::span<RenderQueueEntry*> entries, RenderBucket bucket) {
  // The signed size makes this -1 for an empty bucket, and QuickSort then does nothing.
  const ptrdiff_t last = std::ssize(entries) - 1;
  switch (bucket) {
    case RenderBucket::DepthOnly: break;
    case RenderBucket::Opaque: QuickSort<NearerOrEarlierMaterial>(entries.data(), 0, last); break;
    case RenderBucket::AlphaBlended: QuickSort<Farther>(entries.data(), 0, last); break;
    default: QuickSort<EarlierMaterialOrOperation>(entries.data(), 0, last); break;
  }
}

}  // namespace Tresk
