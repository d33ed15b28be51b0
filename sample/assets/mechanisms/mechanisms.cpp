#include "sample/assets/recipe.h"

namespace Sample {

// TODO: the mechanisms and their halos.
Recipes MechanismRecipes() { return {}; }

}  // namespace Sample
