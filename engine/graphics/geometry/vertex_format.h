#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "host/gpu/gpu_types.h"

namespace Tresk {

/// The values of these enumerations are those stored in packages.
enum class VertexElementType : uint8_t {
  Float1,
  Float2,
  Float3,
  Float4,
  Color,  ///< The bytes blue, green, red, alpha.
  UByte4,
  Short2,
  Short4,
  UByte4N,
  Short2N,
  Short4N,
  UShort2N,
  UShort4N,
  UDec3,
  Dec3N,
  Half2,
  Half4,
  Unused,
};

enum class VertexUsage : uint8_t {
  Position,
  BlendWeight,
  BlendIndices,
  Normal,
  PointSize,
  TexCoord,
  Tangent,
  Binormal,
  Color = 10,
};

enum class PrimitiveType : uint32_t {
  PointList = 1,
  LineList,
  LineStrip,
  TriangleList,
  TriangleStrip,
  TriangleFan,
};

/// Null for a code that is no primitive type.
constexpr std::optional<Host::Primitive> ToHostPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::PointList: return Host::Primitive::Points;
    case PrimitiveType::LineList: return Host::Primitive::Lines;
    case PrimitiveType::LineStrip: return Host::Primitive::LineStrip;
    case PrimitiveType::TriangleList: return Host::Primitive::Triangles;
    case PrimitiveType::TriangleStrip: return Host::Primitive::TriangleStrip;
    case PrimitiveType::TriangleFan: return Host::Primitive::TriangleFan;
  }
  return std::nullopt;
}

/// One attribute of a vertex. Its fields are in their stored order.
struct VertexElement {
  static constexpr uint16_t kEndStream = 0xFF;

  uint16_t stream = 0;
  uint16_t offset = 0;
  VertexElementType type = VertexElementType::Unused;
  uint8_t method = 0;
  VertexUsage usage = VertexUsage::Position;
  uint8_t usageIndex = 0;

  constexpr bool IsEnd() const { return stream == kEndStream; }
  bool operator==(const VertexElement&) const = default;
};

/// Ends a list of elements.
inline constexpr VertexElement kVertexElementsEnd{.stream = VertexElement::kEndStream};

constexpr VertexElement MakeVertexElement(uint16_t offset, VertexElementType type, VertexUsage usage,
                                          uint8_t usageIndex = 0) {
  return {.offset = offset, .type = type, .usage = usage, .usageIndex = usageIndex};
}

/// In bytes; 0 for a code that is no type.
uint32_t VertexElementSize(VertexElementType type);

/// Null when an element has an unknown type or stream. Elements that no shader input stands for are left out.
std::optional<Host::VertexLayout> ToVertexLayout(std::span<const VertexElement> elements);

/// The attributes that a vertex made at run time can have, in the order in which they lie in it.
enum class VertexAttribute : uint8_t {
  Position,
  Scalar,
  Normal,
  PackedNormal,
  Color,
  TexCoord0,
  TexCoord1,
  TexCoord2,
};
inline constexpr uint32_t kVertexAttributeCount = 8;

/// Format flags: one bit for each VertexAttribute.
enum VertexFormatFlag : uint32_t {
  kVertexPosition = 0x01,
  kVertexScalar = 0x02,
  kVertexNormal = 0x04,
  kVertexPackedNormal = 0x08,
  kVertexColor = 0x10,
  kVertexTexCoord0 = 0x20,
  kVertexTexCoord1 = 0x40,
  kVertexTexCoord2 = 0x80,
};

/// The element that an attribute adds to a layout, at offset 0.
VertexElement ElementOf(VertexAttribute attribute);

}  // namespace Tresk
