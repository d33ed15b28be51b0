#pragma once

#include "game/interface/gui/layout_format.h"
#include "sample/interface/layout_expansion.h"

namespace Sample {

class SpriteAtlas;
class TextBanks;

/// Its pictures go into `atlas`, and the rows that it names must be in `texts`.
LayoutSection CompilePage(const LayoutElement& page, SpriteAtlas& atlas, const TextBanks& texts);

}  // namespace Sample
