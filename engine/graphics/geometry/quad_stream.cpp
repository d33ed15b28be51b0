/*
 * Hands out ranges of a fixed-size vertex stream and uploads each range when it is unlocked.
 * Callers write into a staging array in memory, at the same vertex positions that the range has in
 * the device buffer. Create comes first, then Lock, filling and Unlock in turn; one range is
 * remembered at a time, so a second Lock before Unlock would leave the first range without an
 * upload.
 */
#include "engine/graphics/geometry/quad_stream.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/byte_view.h"
#include "host/gpu/gpu.h"

namespace Tresk {
namespace {

using enum VertexElementType;

// Offsets come from the struct itself, so the declaration follows its layout. A colour of
// 0xAARRGGBB lies in little-endian memory as blue, green, red, alpha, the order that the Color
// type reads.
constexpr VertexElement kSpriteElements[] = {
    MakeVertexElement(offsetof(SpriteVertex, position), Float3, VertexUsage::Position),
    MakeVertexElement(offsetof(SpriteVertex, texCoord0), Float3, VertexUsage::TexCoord, 0),
    MakeVertexElement(offsetof(SpriteVertex, texCoord1), Float3, VertexUsage::TexCoord, 1),
    MakeVertexElement(offsetof(SpriteVertex, texCoord2), Float2, VertexUsage::TexCoord, 2),
    MakeVertexElement(offsetof(SpriteVertex, color), VertexElementType::Color, VertexUsage::Color),
    kVertexElementsEnd,
};

constexpr VertexElement kMeshParticleElements[] = {
    MakeVertexElement(offsetof(MeshParticleVertex, position), Float3, VertexUsage::Position),
    MakeVertexElement(offsetof(MeshParticleVertex, texCoord0), Float3, VertexUsage::TexCoord, 0),
    MakeVertexElement(offsetof(MeshParticleVertex, texCoord1), Float3, VertexUsage::TexCoord, 1),
    MakeVertexElement(offsetof(MeshParticleVertex, texCoord2), Float3, VertexUsage::TexCoord, 2),
    MakeVertexElement(offsetof(MeshParticleVertex, texCoord3), Float3, VertexUsage::TexCoord, 3),
    MakeVertexElement(offsetof(MeshParticleVertex, texCoord4), Float3, VertexUsage::TexCoord, 4),
    MakeVertexElement(offsetof(MeshParticleVertex, texCoord5), Float2, VertexUsage::TexCoord, 5),
    MakeVertexElement(offsetof(MeshParticleVertex, color0), VertexElementType::Color, VertexUsage::Color, 0),
    MakeVertexElement(offsetof(MeshParticleVertex, color1), VertexElementType::Color, VertexUsage::Color, 1),
    kVertexElementsEnd,
};

// Overloads pick the declaration by vertex type; the argument's value is unused.
std::span<const VertexElement> ElementsOf(const SpriteVertex&) { return kSpriteElements; }
std::span<const VertexElement> ElementsOf(const MeshParticleVertex&) { return kMeshParticleElements; }

}  // namespace

template <class Vertex>
void QuadStream<Vertex>::Create(uint32_t limit) {
  quadLimit = limit;
  quadsUsed = 0;
  staging_.Resize(size_t{limit} * kVerticesPerQuad);
  geometry = GeometryData::CreateStream(sizeof(Vertex), ElementsOf(Vertex{}), limit * kVerticesPerQuad);
}

template <class Vertex>
void QuadStream<Vertex>::Destroy() {
  *this = {};
}

template <class Vertex>
LockedQuads<Vertex> QuadStream<Vertex>::Lock(uint32_t quads) {
  // Grants what is left: with a limit of 100 and 90 used, a request for 20 gets 10, starting at
  // vertex 540. A stream that was not created, or was destroyed, has a limit of 0 and grants
  // nothing, so its null geometry is not touched below.
  locked_ = {.granted = std::min(quads, quadLimit - quadsUsed), .firstVertex = quadsUsed * kVerticesPerQuad};
  if (locked_.granted > 0 && geometry->vertexBuffer->buffer->D3DObject()) {
    locked_.vertices = std::span(staging_).subspan(locked_.firstVertex, locked_.granted * kVerticesPerQuad);
    // Counted only when the device buffer exists. Without it the span stays empty, which marks the
    // lock as failed even though `granted` may be above zero.
    quadsUsed += locked_.granted;
  }
  return locked_;
}

template <class Vertex>
void QuadStream<Vertex>::Unlock() {
  // Taking the range out first makes a repeated Unlock do nothing, as it does after a failed Lock.
  const LockedQuads<Vertex> range = std::exchange(locked_, {});
  if (!range) return;
  geometry->vertexBuffer->buffer->D3DObject()->Write(range.firstVertex * sizeof(Vertex),
                                                     BytesOf(range.vertices));
}

// The member definitions live here, so a new vertex type needs a line here as well as an
// ElementsOf overload.
template class QuadStream<SpriteVertex>;
template class QuadStream<MeshParticleVertex>;

}  // namespace Tresk
