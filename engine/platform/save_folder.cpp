#include "engine/platform/save_folder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine_params.h"
#include "host/system/files.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

std::string SaveFilePath() {
  const std::optional<std::string> folder = PrepareSaveFolder(EngineParams::Instance->saveFolder);
  return (folder ? *folder + "/" : "") + "Save.dat";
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
  const auto file = Host::InputFile::Open(path);
  if (!file) return;
  std::vector<std::uint8_t> stored(std::min<std::uint64_t>(file->Size(), record.size()));
  if (file->ReadAt(0, stored)) {
    std::ranges::copy(stored, record.begin());
  } else {
    Host::Log("Cannot read \"%s\".", path.c_str());
  }
}

bool StoreSaveFile(std::span<const std::uint8_t> record) {
  const std::string path = SaveFilePath();
  if (Host::ReplaceFile(path, record)) return true;
  Host::Log("Cannot write \"%s\"; the earlier file is kept.", path.c_str());
  return false;
}

}  // namespace Tresk
