#pragma once

#include "sample/generator/data_folder.h"

/// The stages write different files, so the build runs them side by side, each when its own sources change.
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

}  // namespace Sample
