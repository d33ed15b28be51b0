#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/containers/array.h"

/// The nodes that a search has yet to expand. It is an unsorted list, because the order of its slots decides
/// between equal costs. It knows the lowest cost of each block of slots, so the cheapest is found without
/// reading them all. Costs must not be NaN.
class OpenList {
 public:
  explicit OpenList(Tresk::ContainerAllocator& pool)
      : nodes_(pool, kGrowBy), keys_(pool, kGrowBy), blockLowest_(pool, kGrowBy) {}

  bool Empty() const { return nodes_.Empty(); }
  int LastNode() const { return nodes_.Back(); }

  void Clear() {
    nodes_.Clear();
    keys_.Clear();
    blockLowest_.Clear();
  }

  /// Returns the node's slot.
  size_t Append(int node, float cost) {
    const size_t slot = nodes_.PushBack(node);
    if (slot % kBlockSize == 0) {
      keys_.InsertN(keys_.Size(), kBlockSize, kEmptySlotKey);
      if (slot / kBlockSize == blockLowest_.Size())
        blockLowest_.InsertN(blockLowest_.Size(), kBlockSize, kEmptySlotKey);
    }
    LowerCost(slot, cost);
    return slot;
  }

  /// `cost` must not be above the slot's present one.
  void LowerCost(size_t slot, float cost) {
    const int32_t key = KeyOf(cost);
    keys_[slot] = key;
    int32_t& lowest = blockLowest_[slot / kBlockSize];
    lowest = std::min(lowest, key);
  }

  /// The first of the slots with the lowest cost. The list must not be empty.
  size_t CheapestSlot() const {
    const int32_t* lowest = blockLowest_.Data();
    int32_t cheapest = kEmptySlotKey;
    for (size_t first = 0; first < blockLowest_.Size(); first += kBlockSize)
      cheapest = std::min(cheapest, LowestOf(lowest + first));
    size_t block = 0;
    while (lowest[block] != cheapest) ++block;
    size_t slot = block * kBlockSize;
    while (keys_[slot] != cheapest) ++slot;
    return slot;
  }

  /// Returns the slot's node. The last entry takes its place.
  int Take(size_t slot) {
    const size_t last = nodes_.Size() - 1;
    const int node = nodes_[slot];
    const int32_t moved = keys_[last];
    nodes_[slot] = nodes_[last];
    nodes_.PopBack();
    keys_[slot] = moved;
    keys_[last] = kEmptySlotKey;
    const size_t block = slot / kBlockSize, lastBlock = last / kBlockSize;
    if (last % kBlockSize == 0) {
      keys_.Truncate(last);
      blockLowest_[lastBlock] = kEmptySlotKey;
    } else if (lastBlock != block && moved == blockLowest_[lastBlock]) {
      RescanBlock(lastBlock);
    }
    if (slot != last || last % kBlockSize != 0) RescanBlock(block);
    return node;
  }

 private:
  static constexpr uint32_t kGrowBy = 1024;
  static constexpr size_t kBlockSize = 16;
  /// Above every cost: it fills the slots past the last, so that every block is scanned whole.
  static constexpr int32_t kEmptySlotKey = INT32_MAX;

  /// Orders as the costs do, and equals where they are equal. Integers, unlike floats, make vector code.
  static int32_t KeyOf(float cost) {
    // Adding zero turns -0 into +0.
    const auto bits = std::bit_cast<int32_t>(cost + 0.0f);
    return bits >= 0 ? bits : bits ^ INT32_MAX;
  }

  /// Of a whole block.
  static int32_t LowestOf(const int32_t* keys) {
    int32_t lowest = kEmptySlotKey;
    for (size_t i = 0; i < kBlockSize; ++i) lowest = std::min(lowest, keys[i]);
    return lowest;
  }

  void RescanBlock(size_t block) { blockLowest_[block] = LowestOf(keys_.Data() + block * kBlockSize); }

  Tresk::Array<int> nodes_;
  /// Padded with kEmptySlotKey to whole blocks.
  Tresk::Array<int32_t> keys_;
  /// Also padded with kEmptySlotKey to whole blocks of blocks, and kEmptySlotKey for a block that has
  /// emptied.
  Tresk::Array<int32_t> blockLowest_;
};
