#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tresk {

/// The path of a file in the save folder, which is created when missing. Without a documents folder the
/// working directory takes its place.
std::string SaveFolderPath(std::string_view fileName);

/// Overlays the record with the start of "Save.dat": what a missing or short file lacks stays as it was.
void LoadSaveFile(std::span<std::uint8_t> record);
/// On failure, which is logged, the old file is kept.
[[nodiscard]] bool StoreSaveFile(std::span<const std::uint8_t> record);

}  // namespace Tresk
