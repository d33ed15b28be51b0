#pragma once

// TODO: the light presets, their tunables and the level's lights.
class CLevelLighting {
 public:
  void LoadTuning() {}

  float fakeAmbientFactor = 1.0f;
  float fakeLightFactor = 0.5f;
};
