#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/memory/pool_ptr.h"
#include "engine/resource/package_format.h"

namespace Tresk {

/// The bytes of a package file, front to back.
class PackageInput {
 public:
  virtual uint64_t Size() const = 0;
  /// Fills the whole destination, waiting if it must. False at the end of the file and on a read error.
  virtual bool Read(std::span<uint8_t> destination) = 0;

 protected:
  ~PackageInput() = default;
};

/// The table or a block of a package, unpacked.
struct PackageItem {
  std::span<uint8_t> Bytes() const { return {memory.get(), size}; }

  PoolPtr<uint8_t> memory{};
  size_t size = 0;
};

struct PackageImage {
  PackageItem table{};
  PackageItem records{};
  PackageItem data{};
};

/// Reads a package file in one forward pass, unpacking its items as their bytes arrive.
class PackageReader {
 public:
  /// `progress` follows the share of the file that has been read.
  PackageReader(const char* fileName, PackageInput& input, std::atomic<float>& progress)
      : fileName_(fileName), input_(input), progress_(progress) {}

  /// A failure is logged.
  bool Read(PackageImage& image) { return ReadHeader() && ReadTable(image) && ReadBlocks(image); }

 private:
  struct ItemSizes {
    uint32_t stored = 0;
    uint32_t unpacked = 0;
  };

  bool ReadHeader();
  bool ReadTable(PackageImage& image);
  bool ReadBlocks(PackageImage& image);
  bool ReadData(const ItemSizes& sizes, PackageItem& item);
  bool ReadPlain(std::span<uint8_t> destination);
  bool ReadCompressed(size_t storedSize, std::span<uint8_t> destination);
  bool Fail(const char* problem) const;

  const char* fileName_ = nullptr;
  PackageInput& input_;
  std::atomic<float>& progress_;
  uint64_t position_ = 0;
  ItemSizes table_;
  std::array<ItemSizes, PackageFormat::kBlockCount> blocks_{};
};

}  // namespace Tresk
