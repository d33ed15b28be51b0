#include "sample/assets/recipe.h"

namespace Sample {

// TODO: the guards, their weapons, lines and trails.
Recipes GuardRecipes() { return {}; }

}  // namespace Sample
