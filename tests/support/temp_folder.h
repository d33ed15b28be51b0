#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that is deleted with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view relative) const;

  /// Writes a file, creating its folders, and returns its absolute path.
  std::string Write(std::string_view relative, std::span<const std::uint8_t> contents) const;
  std::string WriteText(std::string_view relative, std::string_view text) const;

 private:
  std::string path_;
};

}  // namespace Testing
