#include "sample/assets/recipe.h"

namespace Sample {

// TODO: particle effects.
Recipes EffectRecipes() { return {}; }

}  // namespace Sample
