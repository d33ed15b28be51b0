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

/// The path of a "Save.dat" that is there but could not be read at the last load. The profile in play did not
/// come from it, so it is moved aside before anything is saved in its place.
std::optional<std::string> unreadableFile;

std::string SaveFilePath() {
  const std::optional<std::string> folder = PrepareSaveFolder(EngineParams::Instance->saveFolder);
  return (folder ? *folder + "/" : "") + "Save.dat";
}

void KeepUnreadableFile(const std::string& path, const std::string& reason) {
  // The profile is read more than once at start-up; once is enough to say so.
  if (unreadableFile != path) {
    Host::Log(
        "Cannot read \"%s\": %s. Play goes on with a new profile, and that file is moved aside before "
        "the first save.",
        path.c_str(), reason.c_str());
  }
  unreadableFile = path;
}

/// False while a file that could not be read is still in the way.
bool MoveUnreadableFileAside(const std::string& path) {
  if (unreadableFile != path) return true;
  std::string failure;
  if (const std::optional<std::string> aside = Host::MoveAside(path, kUnreadableSuffix, failure)) {
    Host::Log("Moved \"%s\", which could not be read, aside to \"%s\".", path.c_str(), aside->c_str());
  } else if (!failure.empty()) {
    Host::Log("Cannot move \"%s\" aside: %s. The new profile is not saved over it.", path.c_str(),
              failure.c_str());
    return false;
  }
  unreadableFile.reset();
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
  return folder;
}

void LoadSaveFile(std::span<std::uint8_t> record) {
  const std::string path = SaveFilePath();
  Host::OpenFailure refused;
  const auto file = Host::InputFile::Open(path, &refused);
  std::string failure = file || refused.kind != Host::OpenFailure::Kind::Refused ? "" : refused.reason;
  std::vector<std::uint8_t> stored(file ? std::min<std::uint64_t>(file->Size(), record.size()) : 0);
  if (file && file->ReadAt(0, stored, &failure)) {
    unreadableFile.reset();
    std::ranges::copy(stored, record.begin());
  } else if (!failure.empty()) {
    KeepUnreadableFile(path, failure);
  } else {
    // Missing, or something other than a file, such as a pipe: the first save puts a file in its place.
    unreadableFile.reset();
  }
}

bool StoreSaveFile(std::span<const std::uint8_t> record) {
  const std::string path = SaveFilePath();
  if (!MoveUnreadableFileAside(path)) return false;
  if (Host::ReplaceFile(path, record)) return true;
  Host::Log("Cannot write \"%s\"; the earlier file is kept.", path.c_str());
  return false;
}

}  // namespace Tresk
