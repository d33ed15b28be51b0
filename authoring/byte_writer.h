#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Authoring {

using Bytes = std::vector<std::uint8_t>;

/// Builds a file in memory from little-endian values.
class ByteWriter {
 public:
  template <class T>
  requires std::is_arithmetic_v<T>
  void Write(T value) {
    WriteZeros(sizeof value);
    Patch(Size() - sizeof value, value);
  }
  void WriteU8(std::uint8_t value) { Write(value); }
  void WriteU16(std::uint16_t value) { Write(value); }
  void WriteU32(std::uint32_t value) { Write(value); }
  void WriteU64(std::uint64_t value) { Write(value); }
  void WriteI16(std::int16_t value) { Write(value); }
  void WriteI32(std::int32_t value) { Write(value); }
  void WriteF32(float value) { Write(value); }

  void WriteBytes(std::span<const std::uint8_t> bytes);
  void WriteText(std::string_view text);
  void WriteTerminatedText(std::string_view text);
  void WriteZeros(std::size_t count);
  /// Pads with zeros to a multiple of `alignment`.
  void Align(std::size_t alignment);

  /// Overwrites a value that is already written.
  template <class T>
  requires std::is_arithmetic_v<T>
  void Patch(std::size_t offset, T value) { std::memcpy(bytes_.data() + offset, &value, sizeof value); }

  std::size_t Size() const { return bytes_.size(); }
  const Bytes& Contents() const { return bytes_; }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

/// Writes a file, creating its folders. A failure is fatal.
void SaveFile(const std::string& path, std::span<const std::uint8_t> contents);
/// Reads a whole file. A failure is fatal.
Bytes LoadFile(const std::string& path);
std::string LoadTextFile(const std::string& path);

Bytes ToBytes(std::string_view text);

}  // namespace Authoring
