#include "sample/assets/recipe.h"

namespace Sample {

// TODO: the chicken.
Recipes AnimalRecipes() { return {}; }

}  // namespace Sample
