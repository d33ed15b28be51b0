#include "engine/platform/save_folder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine_params.h"
#include "host/system/files.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

constexpr std::string_view kSaveFileName = "Save.dat";
/// Beside the name of a "Save.dat" that could not be read, for the name that it is moved aside to.
constexpr std::string_view kUnreadableSuffix = ".unreadable";

/// The entry that a run loads and saves. Names match in any letter case, so one folder may hold several
/// entries that answer to "Save.dat"; a save replaces the one that the load read, or found missing, and no
/// other.
struct SaveFile {
  /// The entry on disk: the name in its real letter case, or "Save.dat" itself when nothing matched.
  std::string path{};
  /// The entry is there but could not be read. The profile in play did not come from it, so it is moved
  /// aside before anything is saved in its place.
  bool unreadable = false;
};

/// What a run has found, and keeps: sought again while the game runs, a name that matches in any letter case
/// may lead to another folder, and to a profile that was never loaded.
struct Run {
  /// What the folder was sought under and for: another documents folder or name begins another run.
  std::optional<std::string> documents{};
  std::string name{};
  /// As it was found on disk; null without a documents folder.
  std::optional<std::string> folder{};
  /// What the last load read or found missing, else what the first store found; null until then.
  std::optional<SaveFile> file{};
};

std::optional<Run> presentRun;

std::optional<std::string> FindSaveFolder(const std::string& documents, std::string_view name) {
  const std::string folder = documents + "/" + std::string(name);
  // Making a second folder beside one whose name differs only in case would hide the files in that.
  if (auto existing = Host::ResolvePath(folder)) return existing;
  Host::CreateFolders(folder);
  // As it is on disk, with forward slashes, so that the load and the save that follows name one file alike.
  return Host::ResolvePath(folder).value_or(folder);
}

Run& PrepareRun(std::string_view name) {
  std::optional<std::string> documents = Host::DocumentsFolder();
  if (!presentRun || presentRun->documents != documents || presentRun->name != name) {
    std::optional<std::string> folder = documents ? FindSaveFolder(*documents, name) : std::nullopt;
    presentRun =
        Run{.documents = std::move(documents), .name = std::string(name), .folder = std::move(folder)};
  } else if (presentRun->folder) {
    // Gone since: under its own name again, whatever else answers to it now.
    Host::CreateFolders(*presentRun->folder);
  }
  return *presentRun;
}

Run& PrepareRun() { return PrepareRun(EngineParams::Instance->saveFolder); }

/// Without a documents folder, the working directory.
std::string FolderOf(const Run& run) { return run.folder.value_or("."); }

/// The run's "Save.dat" as it is on disk; null when its folder has none.
std::optional<std::string> FindSaveFile(const Run& run) {
  return Host::FindInFolder(FolderOf(run), kSaveFileName);
}

/// Where a save puts "Save.dat" in a folder that has none.
std::string NewSaveFilePath(const Run& run) { return FolderOf(run) + "/" + std::string(kSaveFileName); }

void KeepUnreadableFile(Run& run, const SaveFile& file, const std::string& reason) {
  // The profile is read more than once at start-up; once is enough to say so.
  if (!run.file || !run.file->unreadable || run.file->path != file.path) {
    Host::Log(
        "Cannot read \"%s\": %s. Play goes on with a new profile, and that file is moved aside before "
        "the first save.",
        file.path.c_str(), reason.c_str());
  }
  run.file = file;
}

/// False while a file that could not be read is still in the way.
bool MoveUnreadableFileAside(SaveFile& file) {
  if (!file.unreadable) return true;
  std::string failure;
  if (const std::optional<std::string> aside = Host::MoveAside(file.path, kUnreadableSuffix, failure)) {
    Host::Log("Moved \"%s\", which could not be read, aside to \"%s\".", file.path.c_str(), aside->c_str());
  } else if (!failure.empty()) {
    Host::Log("Cannot move \"%s\" aside: %s. The new profile is not saved over it.", file.path.c_str(),
              failure.c_str());
    return false;
  }
  // The new profile takes the very name that was moved, whatever other entries match it.
  file.unreadable = false;
  return true;
}

}  // namespace

std::optional<std::string> PrepareSaveFolder(std::string_view name) { return PrepareRun(name).folder; }

void ForgetSaveFolder() { presentRun.reset(); }

void LoadSaveFile(std::span<std::uint8_t> record) {
  Run& run = PrepareRun();
  const std::optional<std::string> entry = FindSaveFile(run);
  SaveFile loaded{.path = entry.value_or(NewSaveFilePath(run))};
  Host::OpenFailure refused;
  const auto file = entry ? Host::InputFile::Open(*entry, &refused) : std::nullopt;
  std::string failure = file || refused.kind != Host::OpenFailure::Kind::Refused ? "" : refused.reason;
  std::vector<std::uint8_t> stored(file ? std::min<std::uint64_t>(file->Size(), record.size()) : 0);
  if (file && file->ReadAt(0, stored, &failure)) {
    std::ranges::copy(stored, record.begin());
  } else if (!failure.empty()) {
    loaded.unreadable = true;
    KeepUnreadableFile(run, loaded, failure);
    return;
  }
  // Read, missing, or something other than a file, such as a pipe: the save puts a file in its place.
  run.file = std::move(loaded);
}

bool StoreSaveFile(std::span<const std::uint8_t> record) {
  Run& run = PrepareRun();
  if (!run.file) run.file = SaveFile{.path = FindSaveFile(run).value_or(NewSaveFilePath(run))};
  if (!MoveUnreadableFileAside(*run.file)) return false;
  const std::string& path = run.file->path;
  if (Host::ReplaceFile(path, record)) return true;
  Host::Log("Cannot write \"%s\"; the earlier file is kept.", path.c_str());
  return false;
}

}  // namespace Tresk
