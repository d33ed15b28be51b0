#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/io/lzss_decoder.h"
#include "host/system/files.h"

namespace Tresk {

/// Where a file's bytes lie: a loose file, or a range of an archive, whose handle it shares.
struct FileExtent {
  /// Its handle is null when the name resolves to no readable file.
  static FileExtent OpenLoose(std::string_view name);

  std::shared_ptr<const Host::InputFile> handle;
  std::uint64_t base = 0;
  std::uint64_t size = 0;
};

bool FileExists(std::string_view name);

/// A file that is read in ranges. The kinds differ in what they do with the bytes.
class File {
 public:
  explicit File(FileExtent extent) : extent_(std::move(extent)) {}
  virtual ~File() = default;

  std::uint64_t Size() const { return extent_.size; }
  /// Just past the last range read.
  std::uint64_t Position() const { return position_; }

  /// Hands a range to the sink, in order and in pieces. False when it could not all be read.
  bool PlatformRead(std::uint64_t offset, std::uint64_t length);

 private:
  /// The sink.
  virtual void Read(std::span<const std::uint8_t> bytes) = 0;

  FileExtent extent_;
  std::uint64_t position_ = 0;
};

/// A file that is read from start to end into a destination.
class WholeFile : public File {
 public:
  using File::File;
  virtual bool HasFilledDestination() const = 0;
};

class FileRaw final : public WholeFile {
 public:
  /// The destination has the size of the extent.
  FileRaw(FileExtent extent, std::span<std::uint8_t> destination)
      : WholeFile(std::move(extent)), unfilled_(destination) {}
  bool HasFilledDestination() const override { return unfilled_.empty(); }

 private:
  void Read(std::span<const std::uint8_t> bytes) override;

  std::span<std::uint8_t> unfilled_;
};

class FileCompress final : public WholeFile {
 public:
  FileCompress(FileExtent extent, std::span<std::uint8_t> destination)
      : WholeFile(std::move(extent)), decoder_(destination) {}
  bool HasFilledDestination() const override { return decoder_.IsComplete(); }

 private:
  void Read(std::span<const std::uint8_t> bytes) override { decoder_.Decode(bytes); }

  LzssDecoder decoder_;
};

}  // namespace Tresk
