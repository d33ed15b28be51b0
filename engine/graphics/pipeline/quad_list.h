#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/screen_quad.h"
#include "engine/graphics/pipeline/render_commands.h"

namespace Tresk {

class ShaderBinding;

/// Draws screen quads with the sprite shader, in the order they were added and never against the depth
/// buffer, and then drops them.
class RCCmdDrawQuadList final : public RCCommandOfType<RCCommandType::DrawQuadList> {
 public:
  RCCmdDrawQuadList();

  /// A quad that lies wholly off the screen is dropped. Its texture must live until the frame has been drawn.
  void AddQuad(const ScreenQuad& quad);

  void Execute(RenderPass& pass) override;

  Array<ScreenQuad> quads;

 private:
  /// The quads share their texture and their preset.
  void DrawRun(ShaderBinding& shader, std::span<const ScreenQuad> run);

  PropertyList properties_;
};

}  // namespace Tresk
