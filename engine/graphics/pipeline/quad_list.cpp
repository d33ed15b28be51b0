/*
 * Collects textured or plain screen quads and draws them in runs that share a texture and a
 * settings preset. AddQuad drops what cannot be seen, Execute cuts the list into runs, and DrawRun
 * sets the state once for each run.
 */
#include "engine/graphics/pipeline/quad_list.h"

#include <algorithm>

#include "engine/core/names/well_known_names.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/shader_binding.h"
#include "engine/graphics/pipeline/render_pipeline.h"

namespace Tresk {
namespace {

/// Texts add their quads by the hundred.
constexpr uint32_t kQuadsGrowBy = 256;

bool IsOffScreen(const ScreenQuad& quad) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &Vector2::x);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &Vector2::y);
  // The screen spans 0 to 1 on both axes. A quad from x = -0.5 to -0.1 is dropped, while one that
  // only touches an edge stays.
  return left.x > 1 || top.y > 1 || right.x < 0 || bottom.y < 0;
}

// Needs at least one quad. Only neighbours are joined, which keeps the drawing order: textures A,
// A, B, A give runs of 2, 1 and 1.
size_t LengthOfFirstRun(std::span<const ScreenQuad> quads) {
  const auto differs = [&first = quads.front()](const ScreenQuad& quad) {
    return quad.texture != first.texture || quad.settingsIndex != first.settingsIndex;
  };
  return std::ranges::find_if(quads, differs) - quads.begin();
}

}  // namespace

RCCmdDrawQuadList::RCCmdDrawQuadList() : quads(Pools::graphic, kQuadsGrowBy), properties_(Pools::graphic) {
  properties_.Add("input_map_1", PropertyType::ResourceTexture);
}

void RCCmdDrawQuadList::AddQuad(const ScreenQuad& quad) {
  if (!IsOffScreen(quad)) quads.PushBack(quad);
}

void RCCmdDrawQuadList::Execute(RenderPass&) {
  ShaderBinding* shader = GraphicGlobals::device->spriteShader.Get();
  for (std::span<const ScreenQuad> rest = quads; shader && !rest.empty();) {
    const size_t length = LengthOfFirstRun(rest);
    DrawRun(*shader, rest.first(length));
    rest = rest.subspan(length);
  }
  // The list is emptied even when there is no shader to draw it with, so quads do not pile up.
  quads.Clear();
}

void RCCmdDrawQuadList::DrawRun(ShaderBinding& shader, std::span<const ScreenQuad> run) {
  const ScreenQuad& first = run.front();
  shader.ApplyTechniqueAndSkinning(first.texture ? "Texture"_name : "UniformColor"_name);
  properties_[0].SetValue(first.texture);
  shader.ApplyMaterialParameters(properties_);

  RenderContext& context = *GraphicGlobals::renderContext;
  pipeline->ApplyContextSettings(static_cast<int>(first.settingsIndex));
  // The depth settings must follow the preset, so that they override whatever it sets.
  context.SetDepthFunc(DepthFunc::Always);
  context.SetDepthWrite(false);
  context.DrawScreenQuads(run);
}

}  // namespace Tresk
