#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {
class UIText;
struct TextEntry;
}  // namespace Tresk

/// Lines of plain text at the top left of the screen, for the developers' tools.
class DebugText {
 public:
  /// As many as fit on a 16:9 screen.
  static constexpr int kMaxLines = 24;

  DebugText();
  ~DebugText();

  void Clear();
  void AddLine(std::string_view text, bool highlighted = false, int indent = 0);

 private:
  struct Line {
    Tresk::PoolPtr<Tresk::TextEntry> text;
    Tresk::PoolPtr<Tresk::UIText> node;
  };

  Tresk::Array<Line> lines_;
};
