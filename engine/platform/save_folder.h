#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tresk {

/// The path of the folder `name` under the user's documents folder, where it is created when missing. Null
/// when there is no documents folder.
std::optional<std::string> PrepareSaveFolder(std::string_view name);

// Without a documents folder, "Save.dat" is kept in the working directory.

/// Overlays the record with the start of "Save.dat": what a missing or short file lacks stays as it was. So
/// does the whole record when the file is there but cannot be opened or read, which is logged; that file is
/// then moved aside, as "Save.dat.unreadable" or the first free name after it, by the next store.
void LoadSaveFile(std::span<std::uint8_t> record);
/// Replaces the file that the last load read, or found missing, under the name that it has on disk: names
/// match in any letter case, and other entries that match stay as they are. On failure, which is logged, the
/// old file is kept. A file that could not be read and cannot be moved aside is a failure: nothing is written
/// over it.
[[nodiscard]] bool StoreSaveFile(std::span<const std::uint8_t> record);

}  // namespace Tresk
