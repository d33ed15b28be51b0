#pragma once

#include <cstdint>

namespace Tresk {
class ParticleObject;
class RenderMeshInstance;
}  // namespace Tresk

// Choose the layer of the render queue in which every material of a mesh, or of an effect, is drawn.

void SetMeshRenderLayer(Tresk::RenderMeshInstance* mesh, uint32_t layer);
void SetEffectRenderLayer(Tresk::ParticleObject& effect, uint32_t layer);
