#include "host/system/files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

namespace Host {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> dataFolders;
std::string documentsOverride;
/// The user's documents folder once it has been sought; null until then.
std::optional<std::optional<std::string>> usersDocuments;

/// More than any settings file holds. What lies beyond it is not read: a huge file would otherwise cost its
/// size in memory and time.
constexpr std::size_t kLargestSettingsFile = 64 * 1024;

fs::path WithForwardSlashes(std::string_view name) {
  std::string text(name);
  std::ranges::replace(text, '\\', '/');
  return text;
}

bool Exists(const fs::path& path) { return access(path.c_str(), F_OK) == 0; }

std::string Reason(int error) { return std::system_category().message(error); }

/// -1, once `failure`, if given, says why.
int Fail(OpenFailure* failure, OpenFailure::Kind kind, int error = 0) {
  if (failure != nullptr) *failure = {kind, error != 0 ? Reason(error) : ""};
  return -1;
}

/// How a path that named a regular file when it was checked can fail to open.
OpenFailure::Kind KindOfOpenError(int error) {
  // A dangling link or a loop of links leads to no file.
  if (error == ENOENT || error == ENOTDIR || error == ELOOP) return OpenFailure::Kind::NotFound;
  // A socket or a device has taken the name since.
  if (error == ENXIO || error == ENODEV) return OpenFailure::Kind::NotRegular;
  return OpenFailure::Kind::Refused;
}

/// -1 unless the path names a regular file, and then `failure`, if given, says why. Nothing else is opened:
/// opening a pipe waits until its other end is opened, and opening a device may act on it.
int OpenRegularFile(const char* path, OpenFailure* failure) {
  struct stat status {};
  if (stat(path, &status) != 0) return Fail(failure, KindOfOpenError(errno), errno);
  if (!S_ISREG(status.st_mode)) return Fail(failure, OpenFailure::Kind::NotRegular);
  // In case the name has been given to a pipe since.
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) return Fail(failure, KindOfOpenError(errno), errno);
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (!regular || fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
    const int error = errno;
    close(descriptor);
    return Fail(failure, regular ? OpenFailure::Kind::Refused : OpenFailure::Kind::NotRegular,
                regular ? error : 0);
  }
  return descriptor;
}

/// The file's first `limit` bytes, or all of a shorter one, read through one checked open; null unless the
/// path names a readable regular file.
std::optional<std::string> ReadStartOfRegularFile(const std::string& path, std::size_t limit) {
  const int descriptor = OpenRegularFile(path.c_str(), nullptr);
  if (descriptor < 0) return std::nullopt;
  std::string text(limit, '\0');
  std::size_t filled = 0;
  while (filled < limit) {
    const ssize_t count = read(descriptor, text.data() + filled, limit - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      close(descriptor);
      return std::nullopt;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  close(descriptor);
  text.resize(filled);
  return text;
}

/// 0, or the system's error number; EEXIST when `to` is taken.
int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Some file systems cannot promise it; the check beside the rename then leaves a narrow gap.
  if (errno != EINVAL) return errno;
  if (struct stat status{}; lstat(to.c_str(), &status) == 0) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// The entries of the folder whose names match `name` in any letter case, in byte order, since a folder
/// lists its entries in no fixed order. An empty folder stands for the working directory.
std::vector<fs::path> MatchingEntries(const fs::path& folder, const fs::path& name) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path candidate = entry->path().filename();
    if (strcasecmp(candidate.c_str(), name.c_str()) == 0) found.push_back(folder / candidate);
  }
  std::ranges::sort(found);
  return found;
}

std::optional<fs::path> FindEntry(const fs::path& folder, const fs::path& name) {
  if (Exists(folder / name)) return folder / name;
  std::vector<fs::path> found = MatchingEntries(folder, name);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

/// The levels of a relative path below a folder: as far as they are there, each as FindEntry finds it,
/// and the rest.
struct FoundLevels {
  fs::path found{};
  fs::path missing{};
};

FoundLevels FindLevels(fs::path folder, const fs::path& relative) {
  FoundLevels levels{.found = std::move(folder)};
  for (const fs::path& level : relative) {
    std::optional<fs::path> next = levels.missing.empty() ? FindEntry(levels.found, level) : std::nullopt;
    if (next) {
      levels.found = std::move(*next);
    } else {
      levels.missing /= level;
    }
  }
  return levels;
}

std::optional<std::string> FindBelow(fs::path folder, const fs::path& relative) {
  FoundLevels levels = FindLevels(std::move(folder), relative);
  if (!levels.missing.empty()) return std::nullopt;
  return levels.found.string();
}

std::optional<fs::path> FindSpelling(const fs::path& folder, fs::path::iterator level, fs::path::iterator end,
                                     const HeldEntry& wanted) {
  if (level == end) return wanted.IsAt(folder.c_str()) ? std::optional(folder) : std::nullopt;
  // The name as it is given first: it is what the folder is most likely still called, and it is tried where
  // the folder above can be searched but not listed.
  std::vector<fs::path> candidates{folder / *level};
  for (fs::path& match : MatchingEntries(folder, *level)) {
    if (match != candidates.front()) candidates.push_back(std::move(match));
  }
  for (const fs::path& candidate : candidates) {
    if (auto found = FindSpelling(candidate, std::next(level), end, wanted)) return found;
  }
  return std::nullopt;
}

/// Where the system says that the open file is now; null where it does not say, as without /proc.
std::optional<std::string> PathOfDescriptor(int descriptor) {
  std::string path(PATH_MAX, '\0');
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return std::nullopt;
  path.resize(static_cast<std::size_t>(length));
  return path;
}

/// Whether the two paths have as many levels, and each matches the other's in any letter case.
bool SameInAnyCase(const fs::path& first, const fs::path& second) {
  return std::ranges::equal(first, second, [](const fs::path& one, const fs::path& other) {
    return strcasecmp(one.c_str(), other.c_str()) == 0;
  });
}

bool SameFile(const struct stat& first, const struct stat& second) {
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// What stands between a value's opening quote, which `text` follows, and its closing quote: the first that
/// no backslash escapes. Null when there is none.
std::optional<std::string_view> QuotedText(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return text.substr(0, i);
    }
  }
  return std::nullopt;
}

/// The quoted text as the shell reads it: a backslash before one of the characters that quotes give a
/// meaning stands for that character; before any other it stands for itself.
std::string Unescaped(std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\$`";
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && kEscaped.find(text[i + 1]) != std::string_view::npos) ++i;
    plain += text[i];
  }
  return plain;
}

/// The folder that a quoted value names: the home folder, as "$HOME" alone or followed by "/", or an absolute
/// path. Null for anything else, such as "$HOMEfoo", which would lie beside the home folder.
std::optional<std::string> FolderOfValue(std::string_view quoted, const std::string& home) {
  constexpr std::string_view kHome = "$HOME";
  std::string folder;
  if (quoted == kHome) {
    folder = home;
  } else if (quoted.starts_with(kHome) && quoted.substr(kHome.size()).starts_with('/')) {
    folder = home + Unescaped(quoted.substr(kHome.size()));
  } else if (quoted.starts_with('/')) {
    folder = Unescaped(quoted);
  } else {
    return std::nullopt;
  }
  // A path ends at its first zero as the system reads it.
  if (folder.find('\0') != std::string::npos) return std::nullopt;
  return folder;
}

/// The first line of the desktop's settings file that names the documents folder in a form that counts.
std::optional<std::string> ConfiguredDocumentsFolder(const std::string& home) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const std::string path =
      (configHome != nullptr && *configHome != 0 ? configHome : home + "/.config") + "/user-dirs.dirs";
  const std::optional<std::string> text = ReadStartOfRegularFile(path, kLargestSettingsFile);
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kKey)) continue;
    const std::optional<std::string_view> quoted = QuotedText(std::string_view(line).substr(kKey.size()));
    if (auto folder = quoted ? FolderOfValue(*quoted, home) : std::nullopt) return folder;
  }
  return std::nullopt;
}

std::optional<std::string> SeekUsersDocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == 0) return std::nullopt;
  return ConfiguredDocumentsFolder(home).value_or(std::string(home) + "/Documents");
}

/// 0, or the system's error number.
int WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    // Nothing written, and no reason given.
    if (count == 0) return EIO;
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return 0;
}

/// 0, or the system's error number.
int WriteAndSync(const std::string& path, std::span<const std::uint8_t> contents) {
  // Into a new file of its own: whatever had the name, a pipe or a link among others, would make the write
  // wait or go elsewhere, and then be renamed into the place of the file.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) return errno;
  int error = WriteAll(descriptor, contents);
  if (error == 0 && fsync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::optional<std::string> ResolvePath(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const fs::path path = WithForwardSlashes(name);
  if (path.is_absolute()) return FindBelow(path.root_path(), path.relative_path());
  if (dataFolders.empty()) return FindBelow(".", path);
  for (const std::string& folder : dataFolders) {
    if (auto found = FindBelow(folder, path)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> FindInFolder(std::string_view folder, std::string_view name) {
  const std::optional<fs::path> found = FindEntry(WithForwardSlashes(folder), std::string(name));
  return found ? std::optional(found->string()) : std::nullopt;
}

std::string PathOnDisk(std::string_view name) {
  const fs::path path = WithForwardSlashes(name);
  const FoundLevels levels = FindLevels(path.root_path(), path.relative_path());
  return (levels.missing.empty() ? levels.found : levels.found / levels.missing).string();
}

HeldEntry::HeldEntry(int descriptor, bool followsLinks)
    : descriptor_(descriptor), followsLinks_(followsLinks) {}

std::optional<HeldEntry> HeldEntry::OpenFolder(std::string_view path) {
  const std::string name(path);
  HeldEntry folder(open(name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), true);
  if (folder.descriptor_ < 0) return std::nullopt;
  folder.direct_ = PathOfDescriptor(folder.descriptor_) == name;
  return folder;
}

std::optional<HeldEntry> HeldEntry::OpenEntry(std::string_view path) {
  HeldEntry entry(open(std::string(path).c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC), false);
  if (entry.descriptor_ < 0) return std::nullopt;
  return entry;
}

HeldEntry::HeldEntry(HeldEntry&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      followsLinks_(other.followsLinks_),
      direct_(other.direct_) {}

HeldEntry& HeldEntry::operator=(HeldEntry&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(followsLinks_, other.followsLinks_);
  std::swap(direct_, other.direct_);
  return *this;
}

HeldEntry::~HeldEntry() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool HeldEntry::IsAt(std::string_view path) const {
  struct stat held {
  }, named{};
  const int flags = followsLinks_ ? 0 : AT_SYMLINK_NOFOLLOW;
  return fstat(descriptor_, &held) == 0 && fstatat(AT_FDCWD, std::string(path).c_str(), &named, flags) == 0 &&
         SameFile(held, named);
}

std::optional<std::string> HeldEntry::FindUnder(std::string_view path) const {
  if (IsAt(path)) return std::string(path);
  const std::optional<std::string> now = direct_ ? PathOfDescriptor(descriptor_) : std::nullopt;
  if (now) return SameInAnyCase(*now, path) && IsAt(*now) ? now : std::nullopt;
  // Reached through a link, whose name the system does not give, or where the system no longer says where it
  // is: sought level by level.
  const fs::path levels = fs::path(path).relative_path();
  const std::optional<fs::path> found =
      FindSpelling(fs::path(path).root_path(), levels.begin(), levels.end(), *this);
  return found ? std::optional(found->string()) : std::nullopt;
}

bool operator==(const HeldEntry& first, const HeldEntry& second) {
  struct stat one {
  }, other{};
  return fstat(first.descriptor_, &one) == 0 && fstat(second.descriptor_, &other) == 0 &&
         SameFile(one, other);
}

void SetDataFolders(std::vector<std::string> folders) { dataFolders = std::move(folders); }

std::optional<std::string> DescribeDataFolders() {
  if (dataFolders.empty()) {
    std::error_code error;
    std::string folder = fs::current_path(error).string();
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    // One that cannot be named, as when its path is longer than the system allows, is still there.
    return error ? "." : folder;
  }
  std::string text;
  for (const std::string& folder : dataFolders) text += (text.empty() ? "" : ", ") + folder;
  return text;
}

std::optional<std::string> DocumentsFolder() {
  if (!documentsOverride.empty()) return documentsOverride;
  if (!usersDocuments) usersDocuments = SeekUsersDocumentsFolder();
  return *usersDocuments;
}

void SetDocumentsFolder(std::string folder) {
  documentsOverride = std::move(folder);
  usersDocuments.reset();
}

bool CreateFolders(std::string_view folder) {
  const fs::path path = WithForwardSlashes(folder);
  std::error_code error;
  fs::create_directories(path, error);
  return fs::is_directory(path, error);
}

bool MakeFolder(std::string_view path, std::string& failure) {
  const fs::path folder(path);
  fs::path level;
  for (const fs::path& name : folder.parent_path()) {
    level /= name;
    // One that is there already, as the root always is, is passed.
    if (mkdir(level.c_str(), 0777) != 0 && errno != EEXIST) {
      failure = Reason(errno);
      return false;
    }
  }
  if (mkdir(folder.c_str(), 0777) == 0) return true;
  failure = errno == EEXIST ? "" : Reason(errno);
  return false;
}

bool ReplaceFile(std::string_view path, std::span<const std::uint8_t> contents, std::string* failure) {
  const std::string target(path);
  const std::string temporary = target + ".new";
  int error = WriteAndSync(temporary, contents);
  if (error == 0 && rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (error == 0) error = errno;
  unlink(temporary.c_str());
  if (failure != nullptr) *failure = Reason(error);
  return false;
}

std::optional<std::string> MoveAside(std::string_view path, std::string_view suffix, std::string& failure) {
  const std::string from(path);
  if (struct stat status{}; lstat(from.c_str(), &status) != 0) return std::nullopt;
  constexpr int kMostNames = 100;
  for (int number = 1; number <= kMostNames; ++number) {
    const std::string aside = from + std::string(suffix) + (number > 1 ? "." + std::to_string(number) : "");
    const int error = RenameWithoutReplacing(from, aside);
    if (error == 0) return aside;
    // Gone meanwhile: nothing is left to keep.
    if (error == ENOENT && !Exists(from)) return std::nullopt;
    if (error != EEXIST) {
      failure = Reason(error);
      return std::nullopt;
    }
  }
  failure =
      "every name up to \"" + from + std::string(suffix) + "." + std::to_string(kMostNames) + "\" is taken";
  return std::nullopt;
}

std::optional<InputFile> InputFile::Open(std::string_view name, OpenFailure* failure) {
  const std::optional<std::string> path = ResolvePath(name);
  if (!path) {
    Fail(failure, OpenFailure::Kind::NotFound);
    return std::nullopt;
  }
  InputFile file(OpenRegularFile(path->c_str(), failure));
  if (file.descriptor_ < 0) return std::nullopt;
  struct stat status {};
  if (fstat(file.descriptor_, &status) != 0) {
    Fail(failure, OpenFailure::Kind::Refused, errno);
    return std::nullopt;
  }
  file.size_ = static_cast<std::uint64_t>(status.st_size);
  return file;
}

InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(size_, other.size_);
  return *this;
}

InputFile::~InputFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool InputFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> destination,
                       std::string* failure) const {
  while (!destination.empty()) {
    const ssize_t count =
        pread(descriptor_, destination.data(), destination.size(), static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (failure != nullptr) *failure = count < 0 ? Reason(errno) : "it has become shorter";
      return false;
    }
    offset += static_cast<std::uint64_t>(count);
    destination = destination.subspan(static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace Host
