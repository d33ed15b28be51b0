#pragma once

/// How far the world, or one of its parts, has been set up. Operations do nothing in the wrong state.
enum class LifeState {
  None,
  Ready,   ///< Initialised, without a level.
  Loaded,  ///< A level is loaded.
};
