#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/containers/array.h"

/// The nodes that a search has yet to expand. It is an unsorted list, because the order of its slots decides
/// between equal costs. It knows the lowest cost of each block of slots, so the cheapest is found without
/// reading them all.
class OpenList {
 public:
  explicit OpenList(Tresk::ContainerAllocator& pool) : entries_(pool, kGrowBy), blockLowest_(pool, kGrowBy) {}

  bool Empty() const { return entries_.Empty(); }
  int LastNode() const { return entries_.Back().node; }

  void Clear() {
    entries_.Clear();
    blockLowest_.Clear();
  }

  /// Returns the node's slot.
  size_t Append(int node, float cost) {
    const size_t slot = entries_.PushBack({cost, node});
    if (slot % kBlockSize == 0) blockLowest_.PushBack(cost);
    LowerCost(slot, cost);
    return slot;
  }

  /// `cost` must not be above the slot's present one.
  void LowerCost(size_t slot, float cost) {
    entries_[slot].cost = cost;
    float& lowest = blockLowest_[slot / kBlockSize];
    lowest = std::min(lowest, cost);
  }

  /// The first of the slots with the lowest cost. The list must not be empty.
  size_t CheapestSlot() const {
    const float* lowest = std::min_element(blockLowest_.begin(), blockLowest_.end());
    size_t slot = static_cast<size_t>(lowest - blockLowest_.begin()) * kBlockSize;
    while (entries_[slot].cost != *lowest) ++slot;
    return slot;
  }

  /// Returns the slot's node. The last entry takes its place.
  int Take(size_t slot) {
    const int node = entries_.SwapRemove(slot).node;
    const size_t vacated = entries_.Size();
    if (vacated % kBlockSize == 0) {
      blockLowest_.PopBack();
    } else {
      RescanBlockOf(vacated);
    }
    if (slot < vacated) RescanBlockOf(slot);
    return node;
  }

 private:
  static constexpr uint32_t kGrowBy = 1024;
  static constexpr size_t kBlockSize = 16;

  struct Entry {
    float cost = 0;
    int node = 0;
  };

  void RescanBlockOf(size_t slot) {
    const size_t first = slot - slot % kBlockSize;
    const size_t end = std::min(first + kBlockSize, entries_.Size());
    const Entry* entries = entries_.Data();
    float lowest = entries[first].cost;
    for (size_t i = first + 1; i < end; ++i) lowest = std::min(lowest, entries[i].cost);
    blockLowest_[slot / kBlockSize] = lowest;
  }

  Tresk::Array<Entry> entries_;
  Tresk::Array<float> blockLowest_;
};
