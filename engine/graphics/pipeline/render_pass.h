#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/names/interned_string.h"
#include "engine/graphics/device/context_settings.h"
#include "engine/graphics/device/render_context.h"

namespace Tresk {

class RCCommand;
class RenderQueue;
class RenderView;

/// A part of a target, from (0, 0) at its top left to (1, 1).
struct ViewportRect {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;

  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

enum class PassState { Inactive, Active };

/// A list of commands that is built once and run whenever it is submitted, and the state that they share.
struct RenderPass {
  explicit RenderPass(std::string_view passName);
  ~RenderPass();

  /// Runs the enabled commands in order.
  void Run();
  /// Drops the quads that wait in the pass's quad lists.
  void DropQuads();

  const InternedString name;
  PassState state = PassState::Active;
  Array<PoolPtr<RCCommand>> commands{Pools::graphic};

  /// What the commands that have run so far selected.
  bool sceneBegun = false;
  RenderView* view = nullptr;
  RenderQueue* queue = nullptr;
  TargetSelection color;
  TargetSelection depth;
  ViewportRect viewport;
  ContextSettings customSettings;
};

}  // namespace Tresk
