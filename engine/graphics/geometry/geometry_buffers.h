#pragma once

#include <span>

#include "engine/graphics/device/descriptors.h"

namespace Tresk {

/// Vertices that their owner writes and then uploads, laid out by VertexFormatFlag bits. Here a colour is the
/// bytes red, green, blue, alpha and a packed normal four signed bytes; the upload converts both.
class VertexBufferData {
 public:
  /// Without `adopted`, which must hold all the vertices and outlive this, it keeps zeroed vertices of its
  /// own.
  VertexBufferData(uint32_t formatFlags, uint32_t vertexCount, std::span<uint8_t> adopted = {});

  /// In bytes; -1 when the layout lacks the attribute.
  int FindElementOffset(VertexAttribute attribute) const;

  /// Sends the first `count` vertices, or all when there are fewer. False when the device has no buffer.
  bool Upload(uint32_t count);

  uint32_t elementCount = 0;
  uint32_t stride = 0;
  std::span<uint8_t> vertices;
  PoolPtr<VertexDeclDesc> declaration;
  PoolPtr<VertexBufferDesc> buffer;

 private:
  void ConvertForDevice(std::span<uint8_t> bytes) const;

  Array<uint8_t> ownVertices_;
};

/// 16-bit indices that their owner writes and then uploads.
class IndexBufferData {
 public:
  explicit IndexBufferData(uint32_t indexCount);

  /// Sends the first `count` indices, or all when there are fewer.
  void Upload(uint32_t count);

  Array<uint16_t> indices;
  PoolPtr<IndexBufferDesc> buffer;
};

}  // namespace Tresk
