#include "engine/platform/save_folder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine_params.h"
#include "host/system/files.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

/// Beside the name of a "Save.dat" that could not be read, for the name that it is moved aside to.
constexpr std::string_view kUnreadableSuffix = ".unreadable";

/// What the last load found. Names match in any letter case, so one folder may hold several entries that
/// answer to "Save.dat"; a save replaces the one that the load read, or found missing, and no other.
struct LoadedFile {
  /// The save folder's "Save.dat", as the load sought it.
  std::string name{};
  /// The entry on disk: the name in its real letter case, or the name itself when nothing matched.
  std::string path{};
  /// The entry is there but could not be read. The profile in play did not come from it, so it is moved
  /// aside before anything is saved in its place.
  bool unreadable = false;
};

std::optional<LoadedFile> loaded;

std::string SaveFileName() {
  const std::optional<std::string> folder = PrepareSaveFolder(EngineParams::Instance->saveFolder);
  return (folder ? *folder + "/" : "") + "Save.dat";
}

void KeepUnreadableFile(const LoadedFile& file, const std::string& reason) {
  // The profile is read more than once at start-up; once is enough to say so.
  if (!loaded || !loaded->unreadable || loaded->path != file.path) {
    Host::Log(
        "Cannot read \"%s\": %s. Play goes on with a new profile, and that file is moved aside before "
        "the first save.",
        file.path.c_str(), reason.c_str());
  }
  loaded = file;
}

/// False while a file that could not be read is still in the way.
bool MoveUnreadableFileAside() {
  if (!loaded || !loaded->unreadable) return true;
  const std::string& path = loaded->path;
  std::string failure;
  if (const std::optional<std::string> aside = Host::MoveAside(path, kUnreadableSuffix, failure)) {
    Host::Log("Moved \"%s\", which could not be read, aside to \"%s\".", path.c_str(), aside->c_str());
  } else if (!failure.empty()) {
    Host::Log("Cannot move \"%s\" aside: %s. The new profile is not saved over it.", path.c_str(),
              failure.c_str());
    return false;
  }
  // The new profile takes the very name that was moved, whatever other entries match it.
  loaded->unreadable = false;
  return true;
}

}  // namespace

std::optional<std::string> PrepareSaveFolder(std::string_view name) {
  const std::optional<std::string> documents = Host::DocumentsFolder();
  if (!documents) return std::nullopt;
  const std::string folder = *documents + "/" + std::string(name);
  // Making a second folder beside one whose name differs only in case would hide the files in that.
  if (auto existing = Host::ResolvePath(folder)) return existing;
  Host::CreateFolders(folder);
  // As it is on disk, with forward slashes, so that the load and the save that follows name one file alike.
  return Host::ResolvePath(folder).value_or(folder);
}

void LoadSaveFile(std::span<std::uint8_t> record) {
  LoadedFile found{.name = SaveFileName()};
  Host::OpenFailure refused;
  const auto file = Host::InputFile::Open(found.name, &refused, &found.path);
  if (found.path.empty()) found.path = found.name;
  std::string failure = file || refused.kind != Host::OpenFailure::Kind::Refused ? "" : refused.reason;
  std::vector<std::uint8_t> stored(file ? std::min<std::uint64_t>(file->Size(), record.size()) : 0);
  if (file && file->ReadAt(0, stored, &failure)) {
    std::ranges::copy(stored, record.begin());
  } else if (!failure.empty()) {
    found.unreadable = true;
    KeepUnreadableFile(found, failure);
    return;
  }
  // Read, missing, or something other than a file, such as a pipe: the save puts a file in its place.
  loaded = std::move(found);
}

bool StoreSaveFile(std::span<const std::uint8_t> record) {
  const std::string name = SaveFileName();
  const bool wasLoaded = loaded && loaded->name == name;
  // Without a load from this folder, the file that a load would read.
  const std::string path = wasLoaded ? loaded->path : Host::ResolvePath(name).value_or(name);
  if (wasLoaded && !MoveUnreadableFileAside()) return false;
  if (Host::ReplaceFile(path, record)) return true;
  Host::Log("Cannot write \"%s\"; the earlier file is kept.", path.c_str());
  return false;
}

}  // namespace Tresk
