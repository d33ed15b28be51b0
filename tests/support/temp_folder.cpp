/*
 * Creates a uniquely named folder under the system's temporary folder, writes files into it and
 * removes it at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "authoring/byte_writer.h"
#include "host/system/fatal_error.h"

namespace Testing {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "orvane-XXXXXX") {
  // mkdtemp replaces the six X in place, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) Host::FatalError("Cannot create \"%s\".", path_.c_str());
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Path(std::string_view relative) const { return path_ + "/" + std::string(relative); }

std::string TempFolder::Write(std::string_view relative, std::span<const std::uint8_t> contents) const {
  Authoring::SaveFile(Path(relative), contents);
  return Path(relative);
}

std::string TempFolder::WriteText(std::string_view relative, std::string_view text) const {
  return Write(relative, Authoring::ToBytes(text));
}

}  // namespace Testing
