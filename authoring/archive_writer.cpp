/*
 * Packs named items into one archive in memory: two 32-bit numbers, a 32-bit directory offset for
 * each item, the directory, then the stored contents back to back. A first pass adds up the
 * directory's size, since its entries hold absolute positions of contents that lie behind it.
 */
#include "authoring/archive_writer.h"

#include "authoring/lzss_encoder.h"
#include "engine/io/archive_format.h"

namespace Authoring {
using Tresk::ArchiveFormat::kEntryFieldsSize;
using Tresk::ArchiveFormat::kEntryOffsetSize;
using Tresk::ArchiveFormat::kHeadSize;

Bytes WriteArchive(std::span<const ArchiveItem> items) {
  std::size_t directorySize = 0;
  // The 1 is the zero that ends the name. The sum must match what the loop below writes per entry,
  // or the positions are off.
  for (const ArchiveItem& item : items) directorySize += kEntryFieldsSize + item.name.size() + 1;
  const std::size_t dataStart = kHeadSize + items.size() * kEntryOffsetSize + directorySize;

  ByteWriter archive, directory, data;
  archive.WriteU32(items.size());
  archive.WriteU32(directorySize);
  for (const ArchiveItem& item : items) {
    const Bytes stored = item.compress ? CompressIfSmaller(item.contents) : item.contents;
    archive.WriteU32(directory.Size());
    directory.WriteU64(dataStart + data.Size());
    directory.WriteU32(stored.size());
    // The unpacked size, or 0 when the contents are stored as they are.
    directory.WriteU32(stored.size() == item.contents.size() ? 0 : item.contents.size());
    directory.WriteTerminatedText(item.name);
    data.WriteBytes(stored);
  }
  archive.WriteBytes(directory.Contents());
  archive.WriteBytes(data.Contents());
  return archive.Take();
}

}  // namespace Authoring
