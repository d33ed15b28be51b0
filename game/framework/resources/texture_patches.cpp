/*
 * Holds the fixed list of texture replacements by which regional packages re-skin the shared cave,
 * donjon and temple models. Small constexpr helpers build the patches of each set, so sets of one
 * kind name the same layers and differ only in their textures. The order of the list is part of
 * its meaning.
 */
#include "game/framework/resources/texture_patches.h"

#include "game/framework/resources/package_table.h"

namespace {

using namespace Asset;
using namespace Package;
using Patches = std::array<TexturePatch, 4>;

constexpr bool kAllModels = false;
constexpr bool kPatchable = true;

// The upper and lower layers share one wall texture and gloss map. The two entries left over keep
// an empty layer name, which marks them as unused.
constexpr Patches Cave(int wall, int gloss) { return {{{"up", wall, gloss}, {"down", wall, gloss}}}; }
// The limit layers get a diffuse texture only; their gloss stays kNone.
constexpr Patches Cave(int wall, int gloss, int limit) {
  return {{{"up", wall, gloss}, {"down", wall, gloss}, {"limit_up", limit}, {"limit_down", limit}}};
}
constexpr Patches Donjon(int wall, int frieze) { return {{{"down", wall}, {"frise", frieze}}}; }
constexpr Patches Temple(int wall, int tiles) { return {{{"down", wall}, {"tile", tiles}}}; }

// Wall packages are changed as a whole, prop packages only where a model is marked as patchable.
// kWallDonjon occurs in four sets that all patch "down", so if several were applied, the last
// would decide.
constexpr TexturePatchSet kSets[] = {
    {kAllModels, kPropCavesBouddha, kWallCaves, Cave(kBouddhaWall, kBouddhaWallGloss)},
    {kPatchable, kPropCavesBouddha, kPropCaves, Cave(kBouddhaWall, kBouddhaWallGloss)},
    {kAllModels, kPropCavesGuilin, kWallCaves, Cave(kGuilinWall, kGuilinWallGloss)},
    {kPatchable, kPropCavesGuilin, kPropCaves, Cave(kGuilinWall, kGuilinWallGloss, kGuilinLimit)},
    {kAllModels, kPropCavesPassage, kWallCaves, Cave(kCavesPassageWall, kCavesPassageWallGloss)},
    {kPatchable, kPropCavesPassage, kPropCaves,
     Cave(kCavesPassageWall, kCavesPassageWallGloss, kCavesPassageLimit)},
    {kAllModels, kPropCavesTibet, kWallCaves, Cave(kTibetWall, kTibetWallGloss)},
    {kPatchable, kPropCavesTibet, kPropCaves, Cave(kTibetWall, kTibetWallGloss, kTibetLimit)},
    {kAllModels, kPropDonjonMaudit, kWallDonjon, Donjon(kMauditWall, kMauditFrieze)},
    {kAllModels, kPropDonjonMuraille, kWallDonjon, Donjon(kMurailleWall, kMurailleFrieze)},
    {kAllModels, kPropDonjonPassage, kWallDonjon, Donjon(kDonjonPassageWall, kDonjonPassageFrieze)},
    {kAllModels, kPropDonjonSouterrain, kWallDonjon, Donjon(kSouterrainWall, kSouterrainFrieze)},
    {kAllModels, kPropTempleRenaissance, kWallTemple, Temple(kRenaissanceWall, kRenaissanceTiles)},
    {kPatchable, kPropTempleRenaissance, kPropTemple, Temple(kRenaissanceWall, kRenaissanceTiles)},
    {kAllModels, kPropTempleShaolin, kWallTemple, Temple(kShaolinWall, kShaolinTiles)},
    {kPatchable, kPropTempleShaolin, kPropTemple, Temple(kShaolinWall, kShaolinTiles)},
};

}  // namespace

std::span<const TexturePatchSet> TexturePatchSets() { return kSets; }
