#pragma once

#include <cstddef>
#include <cstdint>

namespace Tresk {

// Payload sizes are multiples of 4, so that is all the alignment that the records inside a chunk can count
// on.
#pragma pack(push, 4)

/// The header in front of every payload of a heap pool.
struct PoolBlock {
  uint32_t size = 0;  ///< Of the payload.
  bool free = false;
  bool last = false;  ///< No large block follows in the chunk.
  /// A large block's predecessor in its chunk; a free small block's successor in its size class.
  PoolBlock* link = nullptr;

  std::byte* Payload() { return reinterpret_cast<std::byte*>(this + 1); }
  std::byte* End() { return Payload() + size; }
  PoolBlock* Next() { return reinterpret_cast<PoolBlock*>(End()); }
};

/// A free large block, which keeps its tree links in its own payload.
struct FreeBlockNode {
  PoolBlock block;
  FreeBlockNode* child[2] = {};
  FreeBlockNode* parent = nullptr;
  bool red = false;
};

/// A free large block in a bin of its exact size, which keeps its list links in its own payload.
struct FreeBinNode {
  PoolBlock block;
  FreeBinNode* next = nullptr;
  FreeBinNode* previous = nullptr;
};

#pragma pack(pop)

}  // namespace Tresk
