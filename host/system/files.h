#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// The one place where a name becomes a path on disk. Either slash separates folders, letter case is ignored
/// (an exact match is preferred) and a relative name is sought in the data folders. Null when nothing
/// matches.
std::optional<std::string> ResolvePath(std::string_view name);

/// The entry of the folder, a path on disk taken as it is, whose name matches `name` in any letter case:
/// `name` itself when it is there, else the lowest in byte order of those that match. Null when none does.
std::optional<std::string> FindInFolder(std::string_view folder, std::string_view name);

/// The name as a path on disk, with forward slashes, for a folder that may not be there yet: the levels that
/// are there found as ResolvePath finds them, the others as they are given. A relative name is taken from
/// the working directory.
std::string PathOnDisk(std::string_view name);

/// Something on disk held open for as long as this lives. The system gives its number to nothing else
/// meanwhile, so whatever takes its name later, even at once, is never taken for it.
class HeldEntry {
 public:
  /// The folder that the path on disk leads to, through its links; null when it leads to none. While it is
  /// held, the file system that has it cannot be unmounted.
  static std::optional<HeldEntry> OpenFolder(std::string_view path);
  /// What the path on disk names, a link itself and not where it leads; null when it names nothing.
  static std::optional<HeldEntry> OpenEntry(std::string_view path);

  HeldEntry(HeldEntry&& other) noexcept;
  HeldEntry& operator=(HeldEntry&& other) noexcept;
  ~HeldEntry();

  /// Whether the path on disk leads to it, or for OpenEntry names it, now.
  bool IsAt(std::string_view path) const;
  /// Of a folder: the path on disk, or one that answers to it in another letter case at any level, that leads
  /// to it now; null when none does, as when it was removed or moved to another name. Where the system tells
  /// where the folder is, and it was not opened through a link, no folder is listed.
  std::optional<std::string> FindUnder(std::string_view path) const;
  friend bool operator==(const HeldEntry& first, const HeldEntry& second);

 private:
  HeldEntry(int descriptor, bool followsLinks);

  int descriptor_ = -1;
  bool followsLinks_ = false;
  /// The folder was opened by the path that the system gives for it.
  bool direct_ = false;
};

/// The folders in which relative names are sought, in order; when empty, as at start, the working directory.
/// Change them only while no other thread opens files.
void SetDataFolders(std::vector<std::string> folders);
/// Where relative names are sought, for messages; null when that is the working directory and it no longer
/// exists.
std::optional<std::string> DescribeDataFolders();

/// The documents folder that the desktop's setting gives, else "Documents" in the home folder; null when the
/// user has no home. Sought at the first call only, since the setting is not expected to change while the
/// program runs. Main thread only.
std::optional<std::string> DocumentsFolder();
/// Puts another folder in the user's place; an empty text undoes that. Either way the user's folder is sought
/// afresh at the next call.
void SetDocumentsFolder(std::string folder);

/// Creates every missing level of the folder; true when it exists afterwards.
bool CreateFolders(std::string_view folder);
/// Makes the folder, a path on disk taken as it is, and every level above it that is missing. True only when
/// this call made the folder itself; else `failure` gets the system's reason, and stays empty when something
/// has that name already.
bool MakeFolder(std::string_view path, std::string& failure);

// The two below take a path on disk as it is, with no search in another letter case: one name may match
// several entries, and only the one that was read is theirs to replace or move.

/// Writes a file so that a failure or a crash leaves either the old contents or the new, whole. On failure
/// `failure`, when given, gets the system's reason.
bool ReplaceFile(std::string_view path, std::span<const std::uint8_t> contents,
                 std::string* failure = nullptr);
/// Renames the entry, without replacing anything, to its own name and the suffix, followed by ".2", ".3"
/// and so on while that is taken. The new path; null when the path names nothing, or with the reason in
/// `failure` when it cannot be moved.
std::optional<std::string> MoveAside(std::string_view path, std::string_view suffix, std::string& failure);

/// Why a name gave no InputFile.
struct OpenFailure {
  enum class Kind { NotFound, NotRegular, Refused };
  Kind kind = Kind::NotFound;
  /// For Refused, the system's reason, e.g. "Permission denied".
  std::string reason;
};

/// A regular file open for reading. Reads carry their own offset, so threads may share it.
class InputFile {
 public:
  /// Null when the name resolves to no readable regular file, and then `failure`, if given, says why. Never
  /// waits: a pipe or a device counts as missing.
  static std::optional<InputFile> Open(std::string_view name, OpenFailure* failure = nullptr);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  ~InputFile();

  /// In bytes, as it was when the file was opened.
  std::uint64_t Size() const { return size_; }
  /// False unless the whole destination was filled; `failure`, when given, then gets the reason.
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> destination,
              std::string* failure = nullptr) const;

 private:
  explicit InputFile(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace Host
