#pragma once

#include <string_view>

#include "sample/generator/data_folder.h"

namespace Sample {

/// "Config.dat".
void GenerateTunables(const DataFolder& data);
/// The system package and every package of the game's table.
void GeneratePackages(const DataFolder& data);
/// The object library and the levels.
void GenerateLevels(const DataFolder& data);
/// Layouts, their sprite packages and the text banks.
void GenerateInterface(const DataFolder& data);
void GenerateVideos(const DataFolder& data);

/// The stages write different files, so the build runs them side by side, each when its own sources change.
inline constexpr struct Stage {
  std::string_view name;
  void (*generate)(const DataFolder&);
} kStages[] = {
    {"tunables", GenerateTunables},   {"packages", GeneratePackages}, {"levels", GenerateLevels},
    {"interface", GenerateInterface}, {"videos", GenerateVideos},
};

}  // namespace Sample
