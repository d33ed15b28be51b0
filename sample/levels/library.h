#pragma once

#include <span>

#include "authoring/level/library_writer.h"

namespace Sample {

struct AssetRequest;

/// How to describe the objects whose assets' full names match a shell pattern: "*/go_levier_*".
struct LibraryRule {
  const char* pattern = "";
  /// The object comes with its name and its one asset.
  void (*describe)(const AssetRequest&, Authoring::LibraryObjectSource&) = nullptr;
};

using LibraryRules = std::span<const LibraryRule>;

/// Searched before the rules for props; the first rule that matches is used.
LibraryRules MechanismLibraryRules();

/// One object for each model of a prop, a chasm piece or a mechanism. Its name is its asset's, from the
/// region's folder on and without "go_": "forest_01/briques/rocher_05x05_b_01".
std::span<const Authoring::LibraryObjectSource> Library();

}  // namespace Sample
