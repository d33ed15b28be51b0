#include "sample/assets/recipe.h"

namespace Sample {

// TODO: wall pieces and their skins.
Recipes WallRecipes() { return {}; }

}  // namespace Sample
