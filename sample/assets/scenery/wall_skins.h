#pragma once

#include "sample/art/image.h"
#include "sample/art/palette.h"

namespace Sample {

/// The width and height, in units, of the wall that a skin covers. The game shifts skins by eighths, which
/// are then whole ground cells.
inline constexpr Vector2 kSkinPeriod{4.8f, 1.6f};

// The centre of each has the skin's plain colour, for the faces that are not wrapped in it.
Image RockSkin(const Palette& palette);
Image MasonrySkin(const Palette& palette);
Image FriezeSkin(const Palette& palette);
Image PlasterSkin(const Palette& palette);
Image RoofTileSkin(const Palette& palette);
Image PanelSkin(const Palette& palette);

}  // namespace Sample
