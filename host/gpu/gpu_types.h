#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Host {

using Bytes = std::span<const uint8_t>;

enum class Compare : uint8_t { Always, Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

/// Which triangles are dropped, by their winding on the screen.
enum class CullMode : uint8_t { None, Clockwise, CounterClockwise };

/// Which fragments pass, by their 8-bit alpha against the reference.
enum class AlphaTest : uint8_t { Off, Greater, GreaterEqual };

enum class BlendMode : uint8_t { Off, Add, ReverseSubtract };

enum class BlendFactor : uint8_t {
  Zero,
  One,
  SrcAlpha,
  InvSrcAlpha,
  DestAlpha,
  InvDestAlpha,
  SrcColor,
  InvSrcColor,
};

struct RenderState {
  bool depthTest = true;
  Compare depthFunc = Compare::LessEqual;
  bool depthWrite = true;
  bool colorWrite = true;
  bool alphaWrite = true;
  CullMode cullMode = CullMode::None;
  AlphaTest alphaTest = AlphaTest::Off;
  uint8_t alphaRef = 0;
  BlendMode blendMode = BlendMode::Off;
  BlendFactor srcBlend = BlendFactor::One;
  BlendFactor destBlend = BlendFactor::Zero;

  bool operator==(const RenderState&) const = default;
};

/// In pixels, from the target's top left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Viewport&) const = default;
};

struct ClearRequest {
  bool color = false;
  bool depth = false;
  bool stencil = false;
  std::array<uint8_t, 4> rgba = {};
  float depthValue = 1.0f;
  uint8_t stencilValue = 0;
  bool viewportOnly = false;
};

/// Bgra8 and Bgrx8 name their bytes in memory order; Rgb565 is a 16-bit word with red on top.
enum class PixelFormat : uint8_t { Bgra8, Bgrx8, Rgb565, Dxt1, Dxt3, Dxt5, Depth24Stencil8 };

struct TextureShape {
  int width = 0;
  int height = 0;
  int levels = 1;
  bool cube = false;
  PixelFormat format = PixelFormat::Bgra8;

  int Faces() const { return cube ? 6 : 1; }
  int LevelWidth(int level) const;
  int LevelHeight(int level) const;
  /// Of one face, rows packed without gaps.
  size_t LevelBytes(int level) const;
  /// Whether the sizes are positive and not absurd, and the levels end at 1x1 or before.
  bool IsValid() const;
};

enum class Filter : uint8_t { Point, Linear };
enum class MipFilter : uint8_t { None, Point, Linear };
enum class AddressMode : uint8_t { Wrap, Clamp, Mirror };

struct SamplerState {
  Filter filter = Filter::Linear;
  MipFilter mip = MipFilter::Point;
  AddressMode addressU = AddressMode::Wrap;
  AddressMode addressV = AddressMode::Wrap;

  bool operator==(const SamplerState&) const = default;
};

enum class BufferKind : uint8_t { Vertices, Indices16, Indices32 };

/// The inputs that a vertex shader can declare. TexCoord1 to TexCoord7 follow TexCoord0.
enum class VertexInput : uint8_t {
  Position,
  Normal,
  Tangent,
  Binormal,
  BlendWeight,
  BlendIndices,
  Color0,
  Color1,
  TexCoord0,
};
constexpr size_t kVertexInputCount = 16;
constexpr size_t kVertexStreamCount = 2;

enum class ComponentType : uint8_t { Float, Half, UByte, Short, UShort, Bgra, UPacked10, Packed10 };

struct VertexAttribute {
  uint8_t components = 0;  ///< 0 when the vertices lack this input.
  ComponentType type = ComponentType::Float;
  bool normalized = false;
  uint8_t stream = 0;
  uint16_t offset = 0;

  bool operator==(const VertexAttribute&) const = default;
};

/// Where each VertexInput lies in a vertex.
using VertexLayout = std::array<VertexAttribute, kVertexInputCount>;

enum class Primitive : uint8_t { Points, Lines, LineStrip, Triangles, TriangleStrip, TriangleFan };

/// The vertices or indices that so many primitives take, and the primitives that so many of them make.
size_t ElementsForPrimitives(Primitive primitive, size_t primitives);
size_t PrimitivesInElements(Primitive primitive, size_t elements);

/// GLSL 330 without its version line, defining VertexMain and FragmentMain (docs/formats/effects.md).
struct ProgramSource {
  std::string effectName;
  std::string techniqueName;
  std::string text;
  std::vector<std::string> constantBlocks;  ///< The uniform blocks' names, by slot.
  std::vector<std::string> samplers;        ///< The samplers' names, by unit.
};
constexpr size_t kTextureUnitCount = 16;

/// What some draws cost the device. A count that the device does not keep stays 0.
struct DrawCost {
  uint64_t draws = 0;
  uint64_t primitives = 0;  ///< As assembled, before clipping and face culling.
  uint64_t vertices = 0;    ///< Runs of the vertex shader.
  uint64_t fragments = 0;   ///< Runs of the fragment shader.

  DrawCost& operator+=(const DrawCost& other);
};

/// Red, green, blue and alpha bytes, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace Host
