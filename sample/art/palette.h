#pragma once

#include <string_view>

#include "engine/core/math/color.h"

namespace Sample {

/// The colours of one region, from sample/sources/palettes.txt.
struct Palette {
  Tresk::Color stone, trim, wood, cloth, leaf, glow;
  Tresk::Color sky, horizon;
};

/// The palette of the first region whose name occurs in `assetName`.
const Palette& PaletteFor(std::string_view assetName);

}  // namespace Sample
