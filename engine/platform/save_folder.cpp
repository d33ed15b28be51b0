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
  /// The entry's name in its real letter case, or "Save.dat" itself when nothing matched.
  std::string name{};
  /// The entry is there but could not be read. The profile in play did not come from it, so it is moved
  /// aside before anything is saved in its place.
  bool unreadable = false;
};

/// The run's save folder, held for as long as the run has it: sought again by name while the game runs, a
/// folder that answers to it in another letter case, or a link put in its place, may lead to a profile that
/// was never loaded.
struct RunFolder {
  /// As it is on disk, with forward slashes; where it is to be made while it is not there.
  std::string path{};
  /// Null until the run has found, made or taken it.
  std::optional<Host::HeldEntry> held{};
};

/// What was logged last of why the folder cannot be used, so that a save tried again at every page does not
/// repeat it.
struct Refusal {
  std::string message{};
  /// What had the folder's name then, held: another that takes the name is told of again.
  std::optional<Host::HeldEntry> taker{};
};

/// What a run has found, and keeps.
struct Run {
  /// What the folder was sought under and for: another documents folder or name begins another run.
  std::optional<std::string> documents{};
  std::string name{};
  /// Null without a documents folder.
  std::optional<RunFolder> folder{};
  /// What the last load read or found missing, else what the first store found; null until then.
  std::optional<SaveFile> file{};
  /// Null while the folder can be used.
  std::optional<Refusal> refusal{};
};

std::optional<Run> presentRun;

/// The name of the folder's "Save.dat" as it is on disk; null when the folder has none.
std::optional<std::string> FindSaveFile(const std::string& folder) {
  const std::optional<std::string> entry = Host::FindInFolder(folder, kSaveFileName);
  // The folder's path, a slash, and the entry's name.
  return entry ? std::optional(entry->substr(folder.size() + 1)) : std::nullopt;
}

/// Logs why the run's folder cannot be used, unless that was the last thing said of it and the same thing
/// still has its name. Null, for the caller to return.
std::nullopt_t Refuse(Run& run, std::string message) {
  std::optional<Host::HeldEntry> taker = Host::HeldEntry::OpenEntry(run.folder->path);
  if (run.refusal && run.refusal->message == message && run.refusal->taker == taker) return std::nullopt;
  Host::Log("%s", message.c_str());
  run.refusal = Refusal{.message = std::move(message), .taker = std::move(taker)};
  return std::nullopt;
}

/// Until the run has a folder of its own, one that has its name since, made by the player or by another copy
/// of the game or where a link there leads now, is taken; a profile in it that the run never loaded is not
/// saved over.
std::optional<std::string> TakeFolderAtTheName(Run& run) {
  RunFolder& folder = *run.folder;
  std::optional<Host::HeldEntry> found = Host::HeldEntry::OpenFolder(folder.path);
  if (!found) {
    return Refuse(run, "The save folder \"" + folder.path +
                           "\" is something other than a folder, such as a link that leads nowhere: the "
                           "profile is saved once a folder is there.");
  }
  if (FindSaveFile(folder.path)) {
    return Refuse(run, "The save folder \"" + folder.path +
                           "\" holds a profile that the game did not load as it started: nothing is saved "
                           "over it. The profile in play is saved there once that one is gone.");
  }
  folder.held = std::move(found);
  return folder.path;
}

/// The run's folder where it is now, made again under its own name when it has gone; null while it cannot be
/// used, which is logged.
std::optional<std::string> FindUsableFolder(Run& run) {
  RunFolder& folder = *run.folder;
  // Renamed to another letter case, at any level, it is followed.
  if (std::optional<std::string> now = folder.held ? folder.held->FindUnder(folder.path) : std::nullopt) {
    folder.path = std::move(*now);
    return folder.path;
  }
  // Gone or moved to another name, or never had: a folder made now, under its own name, is the run's.
  std::string failure;
  if (Host::MakeFolder(folder.path, failure)) {
    folder.held = Host::HeldEntry::OpenFolder(folder.path);
    return folder.path;
  }
  if (!failure.empty()) {
    return Refuse(run, "Cannot make the save folder \"" + folder.path + "\": " + failure +
                           ". The profile is saved once it can be made.");
  }
  if (!folder.held) return TakeFolderAtTheName(run);
  return Refuse(run, "Something other than the game's save folder has the name \"" + folder.path +
                         "\": nothing is saved there, and the profile is saved once that name is free.");
}

std::optional<std::string> UsableFolder(Run& run) {
  std::optional<std::string> folder = FindUsableFolder(run);
  if (folder) run.refusal.reset();
  return folder;
}

/// The folder that answers to the name, as the run's first look finds it: in whatever letter case it has on
/// disk, else the name itself, which the first use that can makes.
RunFolder FindSaveFolder(const std::string& documents, std::string_view name) {
  const std::string wanted = documents + "/" + std::string(name);
  // Making a second folder beside one whose name differs only in case would hide the files in that.
  if (std::optional<std::string> existing = Host::ResolvePath(wanted)) {
    RunFolder folder{.path = std::move(*existing)};
    // Nothing is held while the name leads to no folder, as a link to a disk not mounted yet does.
    folder.held = Host::HeldEntry::OpenFolder(folder.path);
    return folder;
  }
  return RunFolder{.path = Host::PathOnDisk(wanted)};
}

Run& PrepareRun(std::string_view name) {
  std::optional<std::string> documents = Host::DocumentsFolder();
  if (!presentRun || presentRun->documents != documents || presentRun->name != name) {
    std::optional<RunFolder> folder =
        documents ? std::optional(FindSaveFolder(*documents, name)) : std::nullopt;
    presentRun =
        Run{.documents = std::move(documents), .name = std::string(name), .folder = std::move(folder)};
  }
  return *presentRun;
}

Run& PrepareRun() { return PrepareRun(EngineParams::Instance->saveFolder); }

/// Without a documents folder, the working directory; null while the run's folder cannot be used.
std::optional<std::string> FolderOf(Run& run) { return run.folder ? UsableFolder(run) : "."; }

std::string PathOf(const std::string& folder, const SaveFile& file) { return folder + "/" + file.name; }

void KeepUnreadableFile(Run& run, const std::string& path, const SaveFile& file, const std::string& reason) {
  // The profile is read more than once at start-up; once is enough to say so.
  if (!run.file || !run.file->unreadable || run.file->name != file.name) {
    Host::Log(
        "Cannot read \"%s\": %s. Play goes on with a new profile, and that file is moved aside before "
        "the first save.",
        path.c_str(), reason.c_str());
  }
  run.file = file;
}

/// False while a file that could not be read is still in the way.
bool MoveUnreadableFileAside(const std::string& folder, SaveFile& file) {
  if (!file.unreadable) return true;
  const std::string path = PathOf(folder, file);
  std::string failure;
  if (const std::optional<std::string> aside = Host::MoveAside(path, kUnreadableSuffix, failure)) {
    Host::Log("Moved \"%s\", which could not be read, aside to \"%s\".", path.c_str(), aside->c_str());
  } else if (!failure.empty()) {
    Host::Log("Cannot move \"%s\" aside: %s. The new profile is not saved over it.", path.c_str(),
              failure.c_str());
    return false;
  }
  // The new profile takes the very name that was moved, whatever other entries match it.
  file.unreadable = false;
  return true;
}

}  // namespace

std::optional<std::string> PrepareSaveFolder(std::string_view name) {
  Run& run = PrepareRun(name);
  return run.folder ? UsableFolder(run) : std::nullopt;
}

void ForgetSaveFolder() { presentRun.reset(); }

void LoadSaveFile(std::span<std::uint8_t> record) {
  Run& run = PrepareRun();
  const std::optional<std::string> folder = FolderOf(run);
  const std::optional<std::string> entry = folder ? FindSaveFile(*folder) : std::nullopt;
  // A folder that cannot be used yet holds nothing to read: the first save that can use it puts a file there.
  SaveFile loaded{.name = entry.value_or(std::string(kSaveFileName))};
  const std::string path = entry ? PathOf(*folder, loaded) : "";
  Host::OpenFailure refused;
  const auto file = entry ? Host::InputFile::Open(path, &refused) : std::nullopt;
  std::string failure = file || refused.kind != Host::OpenFailure::Kind::Refused ? "" : refused.reason;
  std::vector<std::uint8_t> stored(file ? std::min<std::uint64_t>(file->Size(), record.size()) : 0);
  if (file && file->ReadAt(0, stored, &failure)) {
    std::ranges::copy(stored, record.begin());
  } else if (!failure.empty()) {
    loaded.unreadable = true;
    KeepUnreadableFile(run, path, loaded, failure);
    return;
  }
  // Read, missing, or something other than a file, such as a pipe: the save puts a file in its place.
  run.file = std::move(loaded);
}

bool StoreSaveFile(std::span<const std::uint8_t> record) {
  Run& run = PrepareRun();
  const std::optional<std::string> folder = FolderOf(run);
  if (!folder) return false;
  if (!run.file) run.file = SaveFile{.name = FindSaveFile(*folder).value_or(std::string(kSaveFileName))};
  if (!MoveUnreadableFileAside(*folder, *run.file)) return false;
  const std::string path = PathOf(*folder, *run.file);
  std::string failure;
  if (Host::ReplaceFile(path, record, &failure)) return true;
  Host::Log("Cannot write \"%s\": %s. The earlier file is kept.", path.c_str(), failure.c_str());
  return false;
}

}  // namespace Tresk
