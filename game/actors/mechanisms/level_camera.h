#pragma once

// TODO: the level camera, and the tunables of its presets.
inline void LoadCameraPresets() {}
