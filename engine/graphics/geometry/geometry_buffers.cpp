/*
 * Keeps vertices and 16-bit indices in main memory, together with the descriptors of the device
 * buffers that they are uploaded to. The attribute flags fix the interleaved vertex layout, from
 * which the declaration, the stride and the conversion offsets follow. The arrays are filled first
 * and then uploaded up to a given count. The device and its lostManager must exist before either
 * type is constructed.
 */
#include "engine/graphics/geometry/geometry_buffers.h"

#include <algorithm>
#include <cassert>

#include "engine/core/byte_view.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"

namespace Tresk {
namespace {

constexpr uint8_t kPackedNormalBias = 128;

DeviceLostManager& LostManager() { return *GraphicGlobals::device->lostManager; }

}  // namespace

VertexBufferData::VertexBufferData(uint32_t formatFlags, uint32_t vertexCount, std::span<uint8_t> adopted) {
  std::array<VertexElement, kVertexAttributeCount + 1> elements;
  for (uint32_t attribute = 0; attribute < kVertexAttributeCount; ++attribute) {
    // Attributes are laid out in bit order: sizes of 12 and 4 give offsets 0 and 12 and a stride
    // of 16.
    if (!(formatFlags >> attribute & 1)) continue;
    VertexElement& element = elements[elementCount++] = ElementOf(static_cast<VertexAttribute>(attribute));
    element.offset = stride;
    stride += VertexElementSize(element.type);
  }
  elements[elementCount] = kVertexElementsEnd;

  const size_t length = size_t{vertexCount} * stride;
  // Adopted memory is used in place and not owned, so it must outlive this object and hold at
  // least length bytes.
  assert(adopted.empty() || adopted.size() >= length);
  if (adopted.empty()) ownVertices_.Resize(length);
  vertices = adopted.empty() ? std::span<uint8_t>(ownVertices_) : adopted.first(length);
  declaration = LostManager().NewVertexDeclDesc({elements.data(), elementCount + 1});
  buffer = LostManager().NewVertexBufferDesc({.length = length});
}

int VertexBufferData::FindElementOffset(VertexAttribute attribute) const {
  const VertexElement wanted = ElementOf(attribute);
  for (const VertexElement& element : declaration->declElements) {
    if (element.type == wanted.type && element.usage == wanted.usage &&
        element.usageIndex == wanted.usageIndex) {
      return element.offset;
    }
  }
  return -1;
}

bool VertexBufferData::Upload(uint32_t count) {
  Host::GpuBuffer* target = buffer->buffer->D3DObject();
  if (!target) return false;
  // A count beyond the array is clamped. The conversion has to come before Write, as it alters the
  // bytes that are sent.
  buffer->data.SetData(vertices.first(std::min(size_t{count} * stride, vertices.size())));
  ConvertForDevice(buffer->data.Bytes());
  return target->Write(0, buffer->data.Bytes());
}

void VertexBufferData::ConvertForDevice(std::span<uint8_t> bytes) const {
  // Offset 0 is a valid position, so only a negative result means that the attribute is absent.
  // Each colour's bytes 0 1 2 3 become 2 1 0 3.
  if (const int color = FindElementOffset(VertexAttribute::Color); color >= 0) {
    for (size_t at = color; at < bytes.size(); at += stride) std::swap(bytes[at], bytes[at + 2]);
  }
  if (const int normal = FindElementOffset(VertexAttribute::PackedNormal); normal >= 0) {
    for (size_t at = normal; at < bytes.size(); at += stride) {
      // The subtraction wraps within a byte: 0, 128 and 255 become 128, 0 and 127, which as signed
      // bytes read -128, 0 and 127.
      for (uint8_t& component : bytes.subspan(at, 4)) component -= kPackedNormalBias;
    }
  }
}

IndexBufferData::IndexBufferData(uint32_t indexCount) {
  indices.Resize(indexCount);
  buffer = LostManager().NewIndexBufferDesc(IndexFormat::Index16, {.length = indexCount * sizeof(uint16_t)});
}

void IndexBufferData::Upload(uint32_t count) {
  buffer->data.SetData(BytesOf(std::span(indices.Data(), std::min<size_t>(count, indices.Size()))));
  // The data is set even when the device has no buffer; only the write is then skipped.
  if (Host::GpuBuffer* target = buffer->buffer->D3DObject()) target->Write(0, buffer->data.Bytes());
}

}  // namespace Tresk
