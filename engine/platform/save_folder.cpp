#include "engine/platform/save_folder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine_params.h"
#include "host/system/files.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

constexpr std::string_view kSaveFileName = "Save.dat";

}  // namespace

std::string SaveFolderPath(std::string_view fileName) {
  const std::optional<std::string> documents = Host::DocumentsFolder();
  if (!documents) return std::string(fileName);
  const std::string folder = *documents + "/" + EngineParams::Instance->saveFolder;
  Host::CreateFolders(folder);
  return folder + "/" + std::string(fileName);
}

void LoadSaveFile(std::span<std::uint8_t> record) {
  const std::string path = SaveFolderPath(kSaveFileName);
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
  const std::string path = SaveFolderPath(kSaveFileName);
  if (Host::ReplaceFile(path, record)) return true;
  Host::Log("Cannot write \"%s\"; the earlier file is kept.", path.c_str());
  return false;
}

}  // namespace Tresk
