#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/containers/hash_map.h"
#include "engine/io/file.h"

namespace Tresk {

/// A file as it lies on disk.
struct StoredFile {
  FileExtent extent;
  std::uint32_t unpackedSize = 0;  ///< 0 when it is stored plain.

  bool IsCompressed() const { return unpackedSize != 0; }
  std::uint64_t ContentSize() const { return IsCompressed() ? unpackedSize : extent.size; }
};

/// The directory of one archive.
struct FileArchive {
  struct Entry {
    std::string name;
    StoredFile file;
  };

  /// Null, with the reason logged, when the archive is missing or damaged.
  static std::optional<FileArchive> ReadDirectory(const std::string& name);

  std::vector<Entry> entries;
};

/// Finds files by name: in the mounted archives, where names are compared exactly, and then on disk.
class FileSystem {
 public:
  /// Mounts all of them or none. Of two entries with one name, the first wins.
  bool MountArchives(std::span<const std::string> names);
  void UnmountArchives();

  std::optional<StoredFile> Find(std::string_view name) const;

 private:
  void AddNames(const FileArchive& archive);

  std::vector<FileArchive> archives_;
  std::optional<NameMap<const StoredFile*>> names_;
};

}  // namespace Tresk
