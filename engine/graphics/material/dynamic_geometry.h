#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

class IndexBufferData;
class VertexBufferData;

/// Vertices that their owner writes and uploads when it likes. They start zeroed.
class DynamicVertexBuffer {
 public:
  /// `formatFlags` are the vertex format's bits, one for each attribute.
  static PoolPtr<DynamicVertexBuffer> Create(uint32_t vertexCount, uint32_t formatFlags);

  DynamicVertexBuffer(uint32_t count, uint32_t flags);
  ~DynamicVertexBuffer();

  /// Where the attribute of one format bit lies in a vertex, or would lie if the format had it.
  uint32_t OffsetOf(uint32_t attributeFlag) const;

  /// Stores one attribute of one vertex. A colour is the bytes red, green, blue, alpha.
  template <class Value>
  void Write(uint32_t vertex, uint32_t attributeFlag, const Value& value) {
    std::memcpy(AttributeAddress(vertex, attributeFlag, sizeof value), &value, sizeof value);
  }
  /// Sends the first `vertexCount` vertices to the device.
  void Upload();

  VertexBufferData& Data() const { return *data_; }

  const uint32_t formatFlags;
  const uint32_t stride;
  const uint32_t capacity;
  uint32_t vertexCount;  ///< How many are in use; all of them at first.

 private:
  uint8_t* AttributeAddress(uint32_t vertex, uint32_t attributeFlag, size_t size);

  PoolPtr<VertexBufferData> data_;
};

/// 16-bit indices that their owner writes and uploads when it likes.
class DynamicIndexBuffer {
 public:
  static PoolPtr<DynamicIndexBuffer> Create(uint32_t indexCount);

  explicit DynamicIndexBuffer(uint32_t count);
  ~DynamicIndexBuffer();

  /// All `capacity` of them.
  std::span<uint16_t> Indices();
  /// Sends the first `indexCount` indices to the device.
  void Upload();

  IndexBufferData& Data() const { return *data_; }

  const uint32_t capacity;
  uint32_t indexCount;  ///< How many are in use; all of them at first.

 private:
  PoolPtr<IndexBufferData> data_;
};

enum class DynamicPrimitiveKind : uint32_t { TriangleList = 3, TriangleStrip = 4, Quads = 5 };

/// Names the buffers that a dynamic mesh is drawn from. They are the caller's, who may swap them between
/// frames.
struct DynamicGeometry {
  static constexpr size_t kSetCount = 1;

  DynamicGeometry(uint32_t vertices, uint32_t indices, uint32_t primitives)
      : vertexCount(vertices), indexCount(indices), primitiveCount(primitives) {}

  uint32_t vertexCount = 0;
  uint32_t indexCount = 0;
  uint32_t primitiveCount = 0;
  DynamicPrimitiveKind kind = DynamicPrimitiveKind::TriangleList;
  std::array<DynamicVertexBuffer*, kSetCount> vertexSets{};
  std::array<DynamicIndexBuffer*, kSetCount> indexSets{};
};

}  // namespace Tresk
