/*
 * Turns a level's number into its picture: the number picks a place from a table and is also the
 * seed for everything painted after that. The same level thus gives the same view at a given size,
 * and levels that share a place still differ. PaintArtwork adds figures to the plain view.
 */
#include "sample/art/level_views.h"

#include "game/framework/progress/campaign_sequence.h"
#include "sample/art/landscape.h"

namespace Sample {
namespace {

// Indexed by level, from 0. A name too many does not compile, but one too few leaves an empty name
// at the end, so add to the table whenever kLevelCount grows.
constexpr std::array<std::string_view, kLevelCount> kPlaces = {"forest",
                                                               "forest",
                                                               "caves_guilin",
                                                               "caves_guilin",
                                                               "caves_guilin",
                                                               "forest_nuit",
                                                               "forest",
                                                               "caves",
                                                               "donjon",
                                                               "temple",
                                                               "temple_nuit",
                                                               "forest",
                                                               "temple_renaissance",
                                                               "temple_renaissance",
                                                               "souterrain",
                                                               "souterrain",
                                                               "cite",
                                                               "cite",
                                                               "muraille",
                                                               "muraille_nuit",
                                                               "caves_bouddha",
                                                               "caves_bouddha",
                                                               "labyrinthe",
                                                               "labyrinthe",
                                                               "donjon_maudit",
                                                               "donjon_maudit",
                                                               "caves_tibet",
                                                               "caves_tibet",
                                                               "ysmer",
                                                               "ysmer"};

}  // namespace

Image PaintLevelView(int width, int height, int level) {
  // The level is not checked and must lie from 0 to kLevelCount - 1.
  return PaintLandscape(width, height, kPlaces[level], level);
}

Image PaintArtwork(int width, int height, int level) {
  Image image = PaintLevelView(width, height, level);
  // Must get the seed of the view beneath it, or the feet would miss the ridge.
  PaintParty(image, level);
  // Of the multiples of three, levels 3, 21 and 27 are caves and go without the glider.
  if (level % 3 == 0 && !kPlaces[level].starts_with("caves"))
    PaintGlider(image, {0.25f + 0.5f * Noise(level, 2), 0.16f}, 0.13f);
  return image;
}

}  // namespace Sample
