/*
 * Runs a pass's commands in list order, with the pass itself as their shared state.
 */
#include "engine/graphics/pipeline/render_pass.h"

#include "engine/graphics/pipeline/quad_list.h"

namespace Tresk {

RenderPass::RenderPass(std::string_view passName) : name(passName) {}
RenderPass::~RenderPass() = default;

void RenderPass::Run() {
  // Selections of an earlier run are dropped; the viewport and custom settings carry over until a
  // command replaces them.
  view = nullptr;
  queue = nullptr;
  color.buffer = nullptr;
  depth.buffer = nullptr;
  for (const PoolPtr<RCCommand>& command : commands) {
    if (command->enabled) command->Execute(*this);
  }
}

void RenderPass::DropQuads() {
  for (const PoolPtr<RCCommand>& command : commands) {
    if (auto* list = command->As<RCCmdDrawQuadList>()) list->quads.Clear();
  }
}

}  // namespace Tresk
