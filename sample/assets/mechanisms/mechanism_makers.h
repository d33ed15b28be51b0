#pragma once

#include "game/world/grid/cell_flags.h"
#include "sample/assets/recipe.h"

/// Each makes one kind of mechanism, facing +z, with one clip for each of its states.
namespace Sample::Mechanisms {

Model Lever(const AssetRequest& request);
Model Switch(const AssetRequest& request);
Model Keyhole(const AssetRequest& request);
Model Plate(const AssetRequest& request);
Model SunTrigger(const AssetRequest& request);
Model Clue(const AssetRequest& request);
Model Sign(const AssetRequest& request);

Model Door(const AssetRequest& request);
/// A door that needs no wall, between posts of its own.
Model Gate(const AssetRequest& request);
Model DoorHalo(const AssetRequest& request);
Model Platform(const AssetRequest& request);
Model Basin(const AssetRequest& request);
Model Hoist(const AssetRequest& request);

Model Chest(const AssetRequest& request);
Model Treasure(const AssetRequest& request);
Model Collectible(const AssetRequest& request);
Model Hideout(const AssetRequest& request);
Model Stand(const AssetRequest& request);
Model Statue(const AssetRequest& request);
Model Stone(const AssetRequest& request);

inline constexpr Color kIron = Rgb(0x454B57);
inline constexpr Color kBrass = Rgb(0xE0AE45);
inline constexpr Color kInk = Rgb(0x2A2630);

}  // namespace Sample::Mechanisms
