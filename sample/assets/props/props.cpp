#include "sample/assets/recipe.h"

namespace Sample {

// TODO: props and markers.
Recipes PropRecipes() { return {}; }

}  // namespace Sample
