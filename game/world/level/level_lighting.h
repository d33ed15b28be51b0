#pragma once

#include <array>

#include "engine/core/math/color.h"

namespace Tresk {
class LightObject;
}

/// Preset 0 lights the level, preset 1 the characters.
inline constexpr int kLightPresetCount = 5;
inline constexpr int kCharacterLightPreset = 1;

/// The colours of a level's presets: neutral as constructed.
struct CLightPresets {
  using Colours = std::array<Tresk::Color, kLightPresetCount>;

  CLightPresets() { SetNeutral(); }
  void SetNeutral();
  /// The tuned colours.
  void SetDefaults();

  Colours ambient;
  Colours light;
};

/// The level's ambient light and its directional lights, one for each preset at most.
class CLevelLighting {
 public:
  void LoadTuning();

  void CreateLights();
  void DestroyLights();
  void ResetPresets() { presets = tunedPresets_; }
  /// Gives the game's view the ambient colour of preset 0, and the lights their presets' colours.
  void ApplyToRenderer();
  void PushLightColours();

  /// Null for a preset that has no light, and outside a level.
  Tresk::LightObject* Light(int preset) const { return slots_[preset].light; }
  const CLightPresets& TunedPresets() const { return tunedPresets_; }

  CLightPresets presets;
  float fakeAmbientFactor = 1.0f;
  float fakeLightFactor = 0.5f;

 private:
  struct Slot {
    bool enabled = false;
    Tresk::Vector3 direction;
    Tresk::LightObject* light = nullptr;
  };

  CLightPresets tunedPresets_;
  std::array<Slot, kLightPresetCount> slots_;
};
