/*
 * Reads a package from front to back into memory: header, table, record block, data block. The
 * header supplies the sizes that the later steps use, and the input cannot go back, so the order
 * of the calls is fixed. ReadData checks an item's sizes, allocates it and picks the plain or the
 * compressed path. Both paths fetch their bytes through ReadPlain, which alone moves the position
 * and the progress.
 */
#include "engine/resource/package_reader.h"

#include <algorithm>
#include <cinttypes>

#include "engine/core/byte_reader.h"
#include "engine/core/containers/array.h"
#include "engine/io/lzss_decoder.h"
#include "host/system/log.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

constexpr size_t kChunkSize = 65536;

}  // namespace

bool PackageReader::ReadHeader() {
  std::array<uint8_t, kHeaderSize> bytes{};
  if (!ReadPlain(bytes)) return false;

  ByteReader header(bytes);
  if (header.ReadU32() != kMagic) return Fail("it is not a package");
  if (header.ReadU32() != kVersion) return Fail("its version is not supported");
  table_ = {.stored = header.ReadU32(), .unpacked = header.ReadU32()};
  // The seven stored sizes come first, then the seven unpacked ones: 16 + 28 + 28 = 72 bytes of
  // header.
  for (ItemSizes& block : blocks_) block.stored = header.ReadU32();
  for (ItemSizes& block : blocks_) block.unpacked = header.ReadU32();
  return true;
}

bool PackageReader::ReadTable(PackageImage& image) { return ReadData(table_, image.table); }

bool PackageReader::ReadBlocks(PackageImage& image) {
  const auto hasContents = [](const ItemSizes& block) { return block.unpacked != 0; };
  if (std::any_of(blocks_.begin() + kDataBlock + 1, blocks_.end(), hasContents)) {
    return Fail("a block that must be empty has a size");
  }
  return ReadData(blocks_[kRecordBlock], image.records) && ReadData(blocks_[kDataBlock], image.data);
}

bool PackageReader::ReadData(const ItemSizes& sizes, PackageItem& item) {
  // An empty item keeps its null memory and takes nothing from the input.
  if (sizes.unpacked == 0) return true;
  // The position counts only bytes that were read, so the difference is what is left of the file.
  if (sizes.stored > input_.Size() - position_) return Fail("an item overruns the file");
  // Tested before allocating, so a small item cannot demand memory that it could never fill.
  if (sizes.unpacked > Lzss::MaxUnpackedSize(sizes.stored)) return Fail("an item cannot unpack to its size");

  // Blocks live only until registration ends, and may be larger than any chunk of a pool.
  ContainerAllocator& heap = ContainerAllocator::Default();
  item.memory = {static_cast<uint8_t*>(heap.Allocate(sizes.unpacked)), PoolDeleter<uint8_t>(heap)};
  if (!item.memory) return Fail("there is no memory for an item");
  item.size = sizes.unpacked;
  // Equal sizes mark an item that is stored without compression.
  return sizes.stored == sizes.unpacked ? ReadPlain(item.Bytes())
                                        : ReadCompressed(sizes.stored, item.Bytes());
}

bool PackageReader::ReadPlain(std::span<uint8_t> destination) {
  while (!destination.empty()) {
    // Reading in pieces lets the progress move during a large item: 150000 bytes go as 65536,
    // 65536 and 18928.
    const size_t length = std::min(destination.size(), kChunkSize);
    if (!input_.Read(destination.first(length))) return Fail("it is cut short or cannot be read");
    destination = destination.subspan(length);
    position_ += length;
    progress_ = static_cast<float>(position_) / static_cast<float>(input_.Size());
  }
  return true;
}

bool PackageReader::ReadCompressed(size_t storedSize, std::span<uint8_t> destination) {
  Array<uint8_t> buffer;
  buffer.Resize(std::min(storedSize, kChunkSize));
  LzssDecoder decoder(destination);
  for (size_t left = storedSize; left > 0;) {
    // The last chunk may be shorter than the buffer. The decoder carries on across chunks, so they
    // must reach it in file order.
    const std::span chunk(buffer.Data(), std::min(left, kChunkSize));
    if (!ReadPlain(chunk)) return false;
    decoder.Decode(chunk);
    left -= chunk.size();
  }
  // Running out of stored bytes is not enough; the destination has to be complete as well.
  return decoder.IsComplete() || Fail("an item does not unpack to its size");
}

// Returns false so that callers can log and fail in one statement. The offset is where the last
// successful read ended.
bool PackageReader::Fail(const char* problem) const {
  Host::Log("Package \"%s\": %s (file offset %" PRIu64 ")", fileName_, problem, position_);
  return false;
}

}  // namespace Tresk
