#pragma once

namespace Host {

/// What stands behind the window, the GPU, input and video.
enum class Backend {
  Real,
  /// No display: draws are recorded, input is scripted and the counter moves by a fixed step.
  Headless,
};

/// Chooses the backend for everything opened from now on, and the counter that goes with it.
void SelectBackend(Backend backend);
bool IsHeadless();

}  // namespace Host
