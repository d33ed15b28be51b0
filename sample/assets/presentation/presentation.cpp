#include "sample/assets/recipe.h"

namespace Sample {

// TODO: rewards and the defeat scenes.
Recipes PresentationRecipes() { return {}; }

}  // namespace Sample
