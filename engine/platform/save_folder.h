#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tresk {

/// The save folder of the present run: the folder `name` under the user's documents folder, as it is on disk.
/// The run's first call finds it, in whatever letter case it has, so that one run reads "Game.cfg" and
/// "Save.dat" from one folder and saves there, and holds it until the run ends. Renamed to another letter
/// case it is followed; gone, or moved to another name, it is made again under its own name, and that folder
/// is the run's. Another folder that takes its name, a link among them, is never used. Until the run has a
/// folder, one that has the name since is taken unless it holds a "Save.dat", which the run never loaded;
/// one that cannot be made is made by the first call that can. Null when there is no documents folder, or
/// while the run's folder cannot be used, which is logged once, and again when something else takes the name
/// or after a call that could use the folder.
std::optional<std::string> PrepareSaveFolder(std::string_view name);
/// Ends the run: the save folder and its "Save.dat" are sought afresh at their next use. The engine does so
/// as it starts, and so does a change of the documents folder.
void ForgetSaveFolder();

// Without a documents folder, "Save.dat" is kept in the working directory.

/// Overlays the record with the start of the save folder's "Save.dat": what a missing or short file lacks
/// stays as it was. So does the whole record when the file is there but cannot be opened or read, which is
/// logged; that file is then moved aside, as "Save.dat.unreadable" or the first free name after it, by the
/// next store. While the save folder cannot be used, nothing is read.
void LoadSaveFile(std::span<std::uint8_t> record);
/// Replaces the file that the last load of the run read, or found missing, under the name that it has on
/// disk: names match in any letter case, and other entries that match stay as they are. Without a load, the
/// file that a load would read, found by the first store of the run. On failure, which is logged, the old
/// file is kept, and the log gives the system's reason. A file that could not be read and cannot be moved
/// aside is a failure: nothing is written over it. So is a save folder that cannot be used; a later store
/// tries again.
[[nodiscard]] bool StoreSaveFile(std::span<const std::uint8_t> record);

}  // namespace Tresk
