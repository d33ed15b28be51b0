#pragma once

#include "game/framework/resources/asset_table.h"

/// The game's particle effects, in the order of their assets.
enum class EffectCategory {
  None = -1,
  FootstepDust,
  JarEnter,
  BushEnter,
  BlueBushEnter,
  JarLeave,
  Activation,
  ChestGlow,
  BonusPage,
  StandMarker,
  HudPickup,  ///< Lives in the scene over the UI; all others in the level's.
};

constexpr int EffectAsset(EffectCategory category) {
  return Asset::kFirstEffect + static_cast<int>(category);
}

/// None for an asset that is no effect.
constexpr EffectCategory EffectOfAsset(int asset) {
  const bool isEffect = asset >= Asset::kFirstEffect && asset < Asset::kFirstEffect + Asset::kEffectCount;
  return isEffect ? static_cast<EffectCategory>(asset - Asset::kFirstEffect) : EffectCategory::None;
}
