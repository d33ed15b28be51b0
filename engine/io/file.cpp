/*
 * Opens loose files and feeds ranges of an extent to a sink in pieces, so that raw, compressed and
 * streamed files share one read loop.
 */
#include "engine/io/file.h"

#include <algorithm>

namespace Tresk {
namespace {

constexpr std::uint64_t kPieceSize = 128 * 1024;

}  // namespace

FileExtent FileExtent::OpenLoose(std::string_view name) {
  auto file = Host::InputFile::Open(name);
  if (!file) return {};
  const std::uint64_t size = file->Size();
  return {std::make_shared<Host::InputFile>(std::move(*file)), 0, size};
}

bool FileExists(std::string_view name) { return Host::ResolvePath(name).has_value(); }

bool File::PlatformRead(std::uint64_t offset, std::uint64_t length) {
  // Comparing with what is left after the offset avoids the overflow that offset + length could
  // cause.
  if (offset > Size() || length > Size() - offset) return false;
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(std::min(length, kPieceSize));
  const std::uint64_t end = offset + length;
  for (position_ = offset; position_ < end;) {
    // A range of 300 KiB arrives as pieces of 128, 128 and 44 KiB.
    const std::span piece(buffer.get(), std::min(end - position_, kPieceSize));
    if (!extent_.handle->ReadAt(extent_.base + position_, piece)) return false;
    Read(piece);
    position_ += piece.size();
  }
  return true;
}

void FileRaw::Read(std::span<const std::uint8_t> bytes) {
  // Relies on the destination being as large as the extent, since the copy checks no bounds.
  std::copy_n(bytes.data(), bytes.size(), unfilled_.data());
  unfilled_ = unfilled_.subspan(bytes.size());
}

}  // namespace Tresk
