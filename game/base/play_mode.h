#pragma once

/// How a level is played.
enum class PlayMode {
  None = -1,
  Play,
  NoCheckpoints,
  Editor,  ///< Play is disabled, there is no HUD, and elements show their markers.
  Test,    ///< Guards never catch a hero.
};
