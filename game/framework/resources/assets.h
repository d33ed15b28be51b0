#pragma once

#include "engine/resource/resource_handle.h"
#include "game/framework/resources/asset_table.h"

// The running game's assets by index: `ModelAsset(Asset::kOru)`. A handle is null while the asset's package
// is not loaded, when the asset is of another type, and for an index outside the table. It lasts until the
// package is unloaded.

const Tresk::ResourceSlot* ResolvedAsset(int asset);

inline Tresk::GoModelHandle ModelAsset(int asset) { return ResolvedAsset(asset); }
inline Tresk::TextureHandle TextureAsset(int asset) { return ResolvedAsset(asset); }
inline Tresk::MaterialHandle MaterialAsset(int asset) { return ResolvedAsset(asset); }
inline Tresk::ParticleSystemHandle ParticleAsset(int asset) { return ResolvedAsset(asset); }
