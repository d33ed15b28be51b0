#pragma once

#include "sample/art/image.h"

namespace Sample {

/// A view of where a level lies. Levels count from 0.
Image PaintLevelView(int width, int height, int level);
/// The same with the party in it: the artwork that the level's treasure unlocks.
Image PaintArtwork(int width, int height, int level);

}  // namespace Sample
