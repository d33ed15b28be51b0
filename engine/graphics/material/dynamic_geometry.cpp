/*
 * Lays out run-time vertices from format flags and gives checked access to their attributes. The
 * constructor computes the offsets once, and each Write uses them to find its place in the vertex
 * data that Upload later sends.
 */
#include "engine/graphics/material/dynamic_geometry.h"

#include <cassert>

#include "engine/core/memory/module_pools.h"

namespace Tresk {

PoolPtr<DynamicVertexBuffer> DynamicVertexBuffer::Create(uint32_t vertexCount, uint32_t formatFlags) {
  return MakePooled<DynamicVertexBuffer>(Pools::graphic, vertexCount, formatFlags);
}

DynamicVertexBuffer::DynamicVertexBuffer(uint32_t count, uint32_t flags)
    : formatFlags(flags), capacity(count), vertexCount(count), data_(flags, count) {
  // Running sums in attribute order, where an absent attribute adds nothing. Flags 0x31 put
  // position at 0, colour at 12 and the first texture coordinate at 16, and the last entry, 24, is
  // the stride.
  for (uint32_t i = 0; i < kVertexAttributeCount; ++i) {
    const bool present = (flags >> i & 1) != 0;
    const uint32_t size = VertexElementSize(ElementOf(static_cast<VertexAttribute>(i)).type);
    offsets_[i + 1] = offsets_[i] + (present ? size : 0);
  }
}

uint8_t* DynamicVertexBuffer::AttributeAddress(uint32_t vertex, VertexAttribute attribute,
                                               [[maybe_unused]] size_t size) {
  const auto index = static_cast<size_t>(attribute);
  // An absent attribute has width 0, so writing it fails here. Builds without assertions skip the
  // test and rely on the caller.
  assert(vertex < capacity && size == offsets_[index + 1] - offsets_[index]);
  return &data_.vertices[size_t{vertex} * Stride() + offsets_[index]];
}

PoolPtr<DynamicIndexBuffer> DynamicIndexBuffer::Create(uint32_t indexCount) {
  return MakePooled<DynamicIndexBuffer>(Pools::graphic, indexCount);
}

}  // namespace Tresk
