#include "sample/assets/recipe.h"

namespace Sample {

// TODO: ground, chasm and fog materials, textures and models.
Recipes GroundRecipes() { return {}; }

}  // namespace Sample
