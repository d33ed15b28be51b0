#include "sample/interface/sprites.h"

namespace Sample {
namespace {

constexpr SpriteRecipes (*kFamilies[])() = {
    FrameSprites,     // Panels and the faces of buttons.
    HudSprites,       // Portraits, and what the heroes carry.
    IconSprites,      // Symbols in one colour.
    TitleSprites,     // The logo and the landscape behind the menus.
    CampaignSprites,  // The map, views of the levels, and the pictures of results and options.
};

}  // namespace

const SpriteRecipe* FindSprite(std::string_view name) {
  for (const auto family : kFamilies) {
    for (const SpriteRecipe& recipe : family()) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

}  // namespace Sample
