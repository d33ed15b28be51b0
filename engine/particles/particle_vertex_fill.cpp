/*
 * Turns the live particles of a system's sprite and quad layers into vertices and queues their
 * draws. FillVertices prepares the queue entry that the layers share and picks a vertex type by
 * the layer's kind. FillLayer then locks room in the matching stream, writes six vertices per
 * particle, unlocks the stream and completes its own copy of the entry. ParticleStream ties a
 * vertex type to its lock, unlock and geometry, so one template serves both streams.
 */
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/render_material.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/particles/particle_system.h"

namespace Tresk {
namespace {

constexpr uint32_t kTrianglesPerQuad = 2;

/// The corner that each of a particle's vertices stands for. The shaders place them by the same table.
constexpr ParticleColor ParticleSpriteQuad::*kCornerColors[kVerticesPerQuad] = {
    &ParticleSpriteQuad::color_lb, &ParticleSpriteQuad::color,    &ParticleSpriteQuad::color_rt,
    &ParticleSpriteQuad::color_lb, &ParticleSpriteQuad::color_rt, &ParticleSpriteQuad::color_rb,
};

// Alpha lands in the top byte, followed by red, green and blue: alpha 255 with red 128 and nothing
// else gives 0xFF800000. The widening to 32 bits comes before the shift, so that a large alpha is
// not shifted into the sign bit of an int.
constexpr uint32_t ToArgb(ParticleColor color) {
  return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

// The six vertices of a sprite share one position and differ only in `corner_id` and colour. The
// corner travels as a float in the third component of texCoord1.
void WriteVertex(const ParticleSpriteQuad& sprite, uint32_t corner_id, SpriteVertex& vertex) {
  vertex = {.position = sprite.position,
            .texCoord0 = {sprite.width, sprite.height, sprite.angle},
            .texCoord1 = {sprite.uv_offset.x, sprite.uv_offset.y, static_cast<float>(corner_id)},
            .texCoord2 = sprite.uv_size,
            .color = ToArgb(sprite.*kCornerColors[corner_id])};
}

// A quad has explicit corners instead of a size and an angle. Each vertex carries the four of them
// and, in color1, the four corner alphas, so the whole quad is known at each vertex.
void WriteVertex(const ParticleSpriteQuad& quad, uint32_t corner_id, MeshParticleVertex& vertex) {
  const ParticleColor corner_alphas{quad.color.a, quad.color_rt.a, quad.color_lb.a, quad.color_rb.a};
  vertex = {.position = quad.position,
            .texCoord0 = quad.corner_lt,
            .texCoord1 = quad.corner_rt,
            .texCoord2 = quad.corner_lb,
            .texCoord3 = quad.corner_rb,
            .texCoord4 = {quad.uv_offset.x, quad.uv_offset.y, static_cast<float>(corner_id)},
            .texCoord5 = quad.uv_size,
            .color0 = ToArgb(quad.*kCornerColors[corner_id]),
            .color1 = ToArgb(corner_alphas)};
}

/// The render context's stream for each kind of particle vertex.
template <class Vertex>
struct ParticleStream;

template <>
struct ParticleStream<SpriteVertex> {
  static LockedQuads<SpriteVertex> Lock(RenderContext& context, uint32_t quads) {
    return context.LockSpriteVertices(quads);
  }
  static void Unlock(RenderContext& context) { context.UnlockSpriteVertices(); }
  static GeometryData* Geometry(RenderContext& context) { return context.spriteStream.geometry.get(); }
};

template <>
struct ParticleStream<MeshParticleVertex> {
  static LockedQuads<MeshParticleVertex> Lock(RenderContext& context, uint32_t quads) {
    return context.LockMeshParticleVertices(quads);
  }
  static void Unlock(RenderContext& context) { context.UnlockMeshParticleVertices(); }
  static GeometryData* Geometry(RenderContext& context) { return context.meshParticleStream.geometry.get(); }
};

/// `entry` brings what the draws of all layers share.
template <class Vertex>
void FillLayer(const ParticleLayer& layer, RenderContext& context, RenderQueueEntry entry,
               RenderQueue& queue) {
  using Stream = ParticleStream<Vertex>;
  const LockedQuads<Vertex> room = Stream::Lock(context, static_cast<uint32_t>(layer.live.Size()));
  // Without room the layer queues no draw, and there is no lock to release.
  if (!room) return;
  // From here on the granted count rules, not the live count. With 100 live particles and 40
  // granted, the first 40 are written, and the draw has 240 vertices and 80 triangles.
  for (uint32_t i = 0; i < room.granted; ++i) {
    for (uint32_t corner = 0; corner < kVerticesPerQuad; ++corner) {
      WriteVertex(AsSpriteQuad(*layer.live[i]), corner, room.vertices[i * kVerticesPerQuad + corner]);
    }
  }
  Stream::Unlock(context);

  entry.material = layer.material.get();
  entry.geometry = Stream::Geometry(context);
  // Layers of the same kind write to the same stream, so the draw must start where this layer's
  // own vertices do.
  entry.baseVertex = room.firstVertex;
  entry.vertexCount = room.granted * kVerticesPerQuad;
  entry.primitiveCount = room.granted * kTrianglesPerQuad;
  RenderQueueList& list = queue.lists[layer.material->layer];
  list[list.Push()] = entry;
}

}  // namespace

void ParticleSystem::FillVertices(RenderQueue& queue, RenderOperation& operation, const RenderView& view,
                                  float depth) const {
  RenderQueueEntry entry;
  entry.operation = &operation;
  entry.depth = depth;
  entry.colorScale = view.colorScale * colorScale;
  entry.colorBias = view.colorBias + colorBias;

  RenderContext& context = *GraphicGlobals::renderContext;
  for (const auto& layer : layers) {
    // Mesh layers have no vertices to write here. Skipping empty layers also means that a lock is
    // not requested for zero quads.
    if (layer->kind == ParticleKind::Mesh || layer->live.Empty() || !layer->material->resource) continue;
    if (layer->kind == ParticleKind::Sprite) FillLayer<SpriteVertex>(*layer, context, entry, queue);
    if (layer->kind == ParticleKind::Quad) FillLayer<MeshParticleVertex>(*layer, context, entry, queue);
  }
}

}  // namespace Tresk
