#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/memory/pool_block.h"

namespace Tresk {

/// A heap pool's free large blocks of under 4 KB, in one list per exact size with a bitmap of the sizes that
/// have any, so that the best fit costs a few bit scans. The choice is the size-ordered tree's: the smallest
/// block that fits and, of equal ones, the last put in. Like the tree, it needs no memory of its own.
class FreeBlockBins {
 public:
  /// Payload sizes below this go into bins; larger ones belong to the tree.
  static constexpr size_t kLimit = 4096;
  static constexpr bool Holds(size_t size) { return size < kLimit; }

  FreeBlockBins() = default;
  FreeBlockBins(const FreeBlockBins&) = delete;
  FreeBlockBins& operator=(const FreeBlockBins&) = delete;

  /// The block's payload size is a multiple of 4 below `kLimit`.
  void Insert(PoolBlock* block);
  void Remove(PoolBlock* block);
  void Clear();

  /// The smallest block of at least `size` bytes, of equal ones the last inserted; null when there is none.
  PoolBlock* FindBestFit(size_t size) const;

 private:
  static constexpr size_t kSizeStep = 4;
  static constexpr size_t kBinCount = kLimit / kSizeStep;
  static constexpr size_t kWordBits = 64;
  static constexpr size_t kWordCount = kBinCount / kWordBits;
  static_assert(kWordCount <= kWordBits, "one summary word covers the bitmap");

  void MarkFilled(size_t bin);
  void MarkEmpty(size_t bin);
  size_t FirstFilledFrom(size_t bin) const;

  std::array<FreeBinNode*, kBinCount> heads_{};
  /// Bit b of word w is set when bin 64 w + b has a block; bit w of the summary when word w is not 0.
  std::array<uint64_t, kWordCount> filled_{};
  uint64_t summary_ = 0;
};

}  // namespace Tresk
