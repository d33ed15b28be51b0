#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/framework/resources/asset_table.h"

/// New textures for the materials whose name ends in "#" and the layer's name.
struct TexturePatch {
  std::string_view layer;
  int diffuse = Asset::kNone;
  int gloss = Asset::kNone;
};

/// How a region re-skins the models of a shared package, in the levels that use both packages.
struct TexturePatchSet {
  /// Only models with a "gc_apply_patch_texture" component are changed.
  bool onlyPatchable = false;
  int regionPackage = 0;
  int sharedPackage = 0;
  /// Unused entries have no layer name.
  std::array<TexturePatch, 4> patches;
};

/// In the order in which they are applied: a later set wins.
std::span<const TexturePatchSet> TexturePatchSets();
