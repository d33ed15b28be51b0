#include "sample/assets/recipe.h"

namespace Sample {

// TODO: loading screens, the gallery and environment maps.
Recipes PictureRecipes() { return {}; }

}  // namespace Sample
