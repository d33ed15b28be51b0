/*
 * Files free blocks by exact payload size in doubly linked lists whose links lie in the blocks
 * themselves. Insert and Remove keep the two-level bitmap in step with the lists, and FindBestFit
 * relies on it to reach the smallest suitable list without walking any.
 */
#include "engine/core/memory/free_block_bins.h"

#include <bit>

namespace Tresk {
namespace {

FreeBinNode* NodeOf(PoolBlock* block) { return reinterpret_cast<FreeBinNode*>(block); }

/// The bits of a word from `bit` upward.
constexpr uint64_t From(size_t bit) { return ~uint64_t{0} << bit; }

}  // namespace

void FreeBlockBins::Insert(PoolBlock* block) {
  // Remove derives the bin from the size again, so a block's size must not change while it is
  // listed.
  const size_t bin = block->size / kSizeStep;
  FreeBinNode* node = NodeOf(block);
  node->next = heads_[bin];
  node->previous = nullptr;
  if (node->next) {
    node->next->previous = node;
  } else {
    MarkFilled(bin);
  }
  heads_[bin] = node;
}

void FreeBlockBins::Remove(PoolBlock* block) {
  const size_t bin = block->size / kSizeStep;
  FreeBinNode* node = NodeOf(block);
  // A block without a predecessor is the head of its list, so the head moves on, and the bin is
  // marked empty if nothing follows.
  if (node->previous) {
    node->previous->next = node->next;
  } else if (!(heads_[bin] = node->next)) {
    MarkEmpty(bin);
  }
  if (node->next) node->next->previous = node->previous;
}

void FreeBlockBins::Clear() {
  heads_ = {};
  filled_ = {};
  summary_ = 0;
}

PoolBlock* FreeBlockBins::FindBestFit(size_t size) const {
  // Rounds up so that every block in the bin fits: 10 bytes start at bin 3, which holds 12-byte
  // blocks.
  const size_t bin = FirstFilledFrom((size + kSizeStep - 1) / kSizeStep);
  return bin < kBinCount ? &heads_[bin]->block : nullptr;
}

void FreeBlockBins::MarkFilled(size_t bin) {
  filled_[bin / kWordBits] |= uint64_t{1} << bin % kWordBits;
  summary_ |= uint64_t{1} << bin / kWordBits;
}

void FreeBlockBins::MarkEmpty(size_t bin) {
  uint64_t& word = filled_[bin / kWordBits];
  word &= ~(uint64_t{1} << bin % kWordBits);
  if (!word) summary_ &= ~(uint64_t{1} << bin / kWordBits);
}

/// `kBinCount` when no bin from `bin` on has a block.
size_t FreeBlockBins::FirstFilledFrom(size_t bin) const {
  if (bin >= kBinCount) return kBinCount;
  const size_t word = bin / kWordBits;
  if (const uint64_t bits = filled_[word] & From(bin % kWordBits)) {
    return word * kWordBits + static_cast<size_t>(std::countr_zero(bits));
  }
  // The test avoids a shift past the last word. If only bin 200 is filled, a search from 70 finds
  // word 3, bit 8: 3 * 64 + 8.
  const uint64_t words = word + 1 < kWordCount ? summary_ & From(word + 1) : 0;
  if (!words) return kBinCount;
  const auto next = static_cast<size_t>(std::countr_zero(words));
  // A set summary bit guarantees that this word is not 0.
  return next * kWordBits + static_cast<size_t>(std::countr_zero(filled_[next]));
}

}  // namespace Tresk
