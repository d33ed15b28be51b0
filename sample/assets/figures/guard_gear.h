#pragma once

#include "sample/assets/recipe.h"

namespace Sample::Guards {

inline constexpr Color kRed = Rgb(0xB4262E);
inline constexpr Color kDarkRed = Rgb(0x6C1820);
inline constexpr Color kIron = Rgb(0x7B828E);
inline constexpr Color kDarkIron = Rgb(0x3B3F49);
inline constexpr Color kSteel = Rgb(0xD3DAE2);
inline constexpr Color kBrass = Rgb(0xD2A23F);
inline constexpr Color kLeather = Rgb(0x4A3226);

// A weapon is held at its origin and points up.
Model Knife(const AssetRequest&);
Model Sword(const AssetRequest&);
Model Sabre(const AssetRequest&);
Model Halberd(const AssetRequest&);
Model Spear(const AssetRequest&);
/// Its origin is the crown of the head.
Model Hat(const AssetRequest&);

/// Points along +z.
Model Footprint(const AssetRequest&);
// The pieces of the detection line, which runs along +z. The game colours them.
Model LineStart(const AssetRequest&);
/// One unit long.
Model LineDot(const AssetRequest&);
Model LineEnd(const AssetRequest&);

}  // namespace Sample::Guards
