#include "sample/assets/recipe.h"

namespace Sample {

// TODO: the heroes, the bird and what they carry.
Recipes HeroRecipes() { return {}; }

}  // namespace Sample
