#pragma once

namespace Tresk {

class RenderView;

/// A drawing aid that is queued on a view for one frame.
class DebugPrimitive {
 public:
  static constexpr int kKeepSettings = -1;

  virtual ~DebugPrimitive() = default;
  virtual void Draw(RenderView& view) = 0;

  int settingsIndex = kKeepSettings;  ///< The pipeline's preset to draw with.
};

}  // namespace Tresk
