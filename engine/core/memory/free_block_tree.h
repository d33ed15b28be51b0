#pragma once

#include <cstddef>

#include "engine/core/memory/pool_block.h"

namespace Tresk {

/// A heap pool's free large blocks: a red-black tree ordered by payload size that needs no memory of its own.
class FreeBlockTree {
 public:
  FreeBlockTree() = default;
  FreeBlockTree(const FreeBlockTree&) = delete;
  FreeBlockTree& operator=(const FreeBlockTree&) = delete;

  void Insert(PoolBlock* block);
  void Remove(PoolBlock* block);
  void Clear() { root_ = &sentinel_; }

  /// The smallest block of at least `size` bytes, of equal ones the last inserted; null when there is none.
  PoolBlock* FindBestFit(size_t size) const;

 private:
  void Rotate(FreeBlockNode* node, int down);
  void Replace(FreeBlockNode* node, FreeBlockNode* replacement);
  void RebalanceAfterInsert(FreeBlockNode* node);
  void RebalanceAfterRemove(FreeBlockNode* node);

  FreeBlockNode sentinel_;
  FreeBlockNode* root_ = &sentinel_;
};

}  // namespace Tresk
