#include "authoring/archive_writer.h"

#include "authoring/lzss_encoder.h"

namespace Authoring {
namespace {

constexpr std::size_t kHeadSize = 8;
constexpr std::size_t kEntryFieldsSize = 16;

}  // namespace

Bytes WriteArchive(std::span<const ArchiveItem> items) {
  std::size_t directorySize = 0;
  for (const ArchiveItem& item : items) directorySize += kEntryFieldsSize + item.name.size() + 1;
  const std::size_t dataStart = kHeadSize + items.size() * sizeof(std::uint32_t) + directorySize;

  ByteWriter archive, directory, data;
  archive.WriteU32(items.size());
  archive.WriteU32(directorySize);
  for (const ArchiveItem& item : items) {
    const Bytes stored = item.compress ? CompressIfSmaller(item.contents) : item.contents;
    archive.WriteU32(directory.Size());
    directory.WriteU64(dataStart + data.Size());
    directory.WriteU32(stored.size());
    directory.WriteU32(stored.size() == item.contents.size() ? 0 : item.contents.size());
    directory.WriteTerminatedText(item.name);
    data.WriteBytes(stored);
  }
  archive.WriteBytes(directory.Contents());
  archive.WriteBytes(data.Contents());
  return archive.Take();
}

}  // namespace Authoring
