#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/core/memory/pool_ptr.h"
#include "engine/graphics/geometry/geometry_buffers.h"
#include "engine/graphics/geometry/geometry_data.h"

namespace Tresk {

/// Vertices that their owner writes and uploads when it likes. They start zeroed.
class DynamicVertexBuffer {
 public:
  /// `formatFlags` are VertexFormatFlag bits.
  static PoolPtr<DynamicVertexBuffer> Create(uint32_t vertexCount, uint32_t formatFlags);
  DynamicVertexBuffer(uint32_t count, uint32_t flags);

  /// Where an attribute lies in a vertex, or would lie if the format had it.
  uint32_t OffsetOf(VertexAttribute attribute) const { return offsets_[static_cast<size_t>(attribute)]; }
  uint32_t Stride() const { return offsets_.back(); }

  /// Stores one attribute of the format, which `value` must fill exactly. A colour is as PackRgba makes it.
  template <class Value>
  void Write(uint32_t vertex, VertexAttribute attribute, const Value& value) {
    std::memcpy(AttributeAddress(vertex, attribute, sizeof value), &value, sizeof value);
  }
  /// Sends the vertices that are in use to the device.
  void Upload() { data_.Upload(vertexCount); }

  const VertexBufferData& Data() const { return data_; }

  const uint32_t formatFlags = 0;
  const uint32_t capacity = 0;
  uint32_t vertexCount = 0;  ///< How many are in use; all of them at first.

 private:
  uint8_t* AttributeAddress(uint32_t vertex, VertexAttribute attribute, size_t size);

  std::array<uint32_t, kVertexAttributeCount + 1> offsets_{};
  VertexBufferData data_;
};

/// 16-bit indices that their owner writes and uploads when it likes.
class DynamicIndexBuffer {
 public:
  static PoolPtr<DynamicIndexBuffer> Create(uint32_t indexCount);
  explicit DynamicIndexBuffer(uint32_t count) : indexCount(count), data_(count) {}

  /// All of them, whether in use or not.
  std::span<uint16_t> Indices() { return data_.indices; }
  /// Sends the indices that are in use to the device.
  void Upload() { data_.Upload(indexCount); }

  const IndexBufferData& Data() const { return data_; }

  uint32_t indexCount = 0;  ///< How many are in use; all of them at first.

 private:
  IndexBufferData data_;
};

/// Names the buffers that a dynamic mesh is drawn from. They are the caller's, who may swap them between
/// frames.
class DynamicGeometry {
 public:
  static constexpr size_t kSetCount = 1;

  DynamicGeometry(uint32_t vertices, uint32_t indices, uint32_t primitives)
      : vertexCount(vertices), indexCount(indices), primitiveCount(primitives) {}

  uint32_t vertexCount = 0;
  uint32_t indexCount = 0;
  uint32_t primitiveCount = 0;
  DynamicPrimitive kind = DynamicPrimitive::TriangleList;
  std::array<const DynamicVertexBuffer*, kSetCount> vertexSets{};
  std::array<const DynamicIndexBuffer*, kSetCount> indexSets{};
};

}  // namespace Tresk
