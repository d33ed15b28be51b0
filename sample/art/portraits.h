#pragma once

#include "sample/art/image.h"

namespace Sample {

enum class Character { Averan, Oru, Vek, Quolo, Hask };
enum class Expression { Neutral, Happy, Worried };

/// Head and shoulders on a clear ground, 4 wide to 5 high, turned a little to the right.
Image Portrait(Character character, Expression expression, int width);

/// The face alone, filling a disc of the character's colour.
Image FaceBadge(Character character, int diameter);

}  // namespace Sample
