#include "sample/assets/recipe.h"

namespace Sample {

// TODO: the fonts.
Recipes FontRecipes() { return {}; }

}  // namespace Sample
