/*
 * Looks files up by name, first in the mounted archives and then on disk. Mounting reads each
 * archive's directory into a list of entries, checking offsets and sizes on the way, and then
 * builds one name index over all the lists. That index points into the lists, so it is built last
 * and dropped first. A lookup yields only where the bytes lie and how large they unpack; it reads
 * no content.
 */
#include "engine/io/file_system.h"

#include <array>

#include "engine/core/byte_reader.h"
#include "engine/io/archive_format.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

using ArchiveFormat::kEntryOffsetSize;
using ArchiveFormat::kHeadSize;

// Takes the reader by value, so seeking here does not move the caller's. The order of the reads is
// the layout of an entry.
std::optional<FileArchive::Entry> ReadEntry(ByteReader directory, std::uint32_t offset,
                                            const FileExtent& archive) {
  directory.Seek(offset);
  const std::uint64_t dataOffset = directory.ReadU64();
  const std::uint32_t storedSize = directory.ReadU32();
  const std::uint32_t unpackedSize = directory.ReadU32();
  const std::string_view name = directory.ReadTerminatedText();
  // The first test keeps the subtraction from wrapping. In an archive of 100 bytes, an entry at
  // offset 90 can store at most 10.
  const bool inArchive = dataOffset <= archive.size && storedSize <= archive.size - dataOffset;
  // An unpacked size of 0 marks a plain file and passes the last test. An entry that stores 10
  // bytes may claim up to 90.
  if (!directory.Ok() || !inArchive || unpackedSize > Lzss::MaxUnpackedSize(storedSize)) return std::nullopt;
  return FileArchive::Entry{std::string(name), {{archive.handle, dataOffset, storedSize}, unpackedSize}};
}

std::nullopt_t Refuse(const std::string& archive, const std::string& reason) {
  Host::Log("Cannot mount \"%s\": %s.", archive.c_str(), reason.c_str());
  return std::nullopt;
}

}  // namespace

std::optional<FileArchive> FileArchive::ReadDirectory(const std::string& name) {
  const FileExtent file = FileExtent::OpenLoose(name);
  std::array<std::uint8_t, kHeadSize> headBytes{};
  if (file.handle == nullptr || !file.handle->ReadAt(0, headBytes)) return Refuse(name, "it cannot be read");
  ByteReader head(headBytes);
  const std::uint32_t count = head.ReadU32();
  // Widened before the multiplication, so that a huge count cannot wrap and pass the size check
  // below.
  const std::uint64_t offsetsSize = std::uint64_t{count} * kEntryOffsetSize;
  const std::uint64_t indexSize = offsetsSize + head.ReadU32();
  if (indexSize > file.size - kHeadSize) return Refuse(name, "its directory overruns the file");

  std::vector<std::uint8_t> index(indexSize);
  if (!file.handle->ReadAt(kHeadSize, index)) return Refuse(name, "its directory cannot be read");
  ByteReader offsets(index);
  // Entry offsets count from the end of the offset table, not from the start of the file.
  const ByteReader directory{std::span(index).subspan(offsetsSize)};
  FileArchive archive;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<Entry> entry = ReadEntry(directory, offsets.ReadU32(), file);
    if (!entry) return Refuse(name, "entry " + std::to_string(i) + " is damaged");
    archive.entries.push_back(std::move(*entry));
  }
  return archive;
}

bool FileSystem::MountArchives(std::span<const std::string> names) {
  UnmountArchives();
  std::size_t entryCount = 0;
  for (const std::string& name : names) {
    std::optional<FileArchive> archive = FileArchive::ReadDirectory(name);
    if (!archive) {
      // Drops the archives already accepted. The previous set is gone too, since it was unmounted
      // before the first read.
      UnmountArchives();
      return false;
    }
    entryCount += archive->entries.size();
    archives_.push_back(std::move(*archive));
  }
  names_.emplace(ContainerAllocator::Default(), entryCount);
  for (const FileArchive& archive : archives_) AddNames(archive);
  return true;
}

void FileSystem::UnmountArchives() {
  names_.reset();
  archives_.clear();
}

std::optional<StoredFile> FileSystem::Find(std::string_view name) const {
  if (const StoredFile* archived = names_ ? names_->FindOr(name) : nullptr) return *archived;
  FileExtent loose = FileExtent::OpenLoose(name);
  if (loose.handle == nullptr) return std::nullopt;
  return StoredFile{std::move(loose)};
}

void FileSystem::AddNames(const FileArchive& archive) {
  for (const FileArchive::Entry& entry : archive.entries) names_->Insert(entry.name, &entry.file);
}

}  // namespace Tresk
