#pragma once

#include <cstdint>
#include <string_view>

namespace Tresk {

struct EngineParams;

/// The user's display settings, as "Game.cfg" gives them.
struct DisplayConfig {
  /// Takes every `key=value` line that it knows. Nothing is trimmed but the line's end.
  void Parse(std::string_view text);
  /// A value out of its range gives way to its default.
  void ApplyTo(EngineParams& params) const;

  int32_t adapter = 0;
  bool fullscreen = false;
  bool vsync = true;
  int32_t width = 1280;  ///< In full screen only.
  int32_t height = 720;
  int32_t refreshRate = 60;
  int32_t multisampleMode = 0;
  int32_t multisampleQuality = 0;
};

}  // namespace Tresk
