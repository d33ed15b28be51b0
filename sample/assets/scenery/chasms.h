#pragma once

#include "sample/assets/recipe.h"

namespace Sample {

/// The cliff of one ground cell of a chasm, or of a run along x, around its origin. Firm ground lies towards
/// -z of a line, towards -z and -x of a concave corner, and only between those two of a convex one.
Model ChasmPiece(const AssetRequest& request);

Image ChasmFloor(const AssetRequest& request);

}  // namespace Sample
