#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace Tresk {

static_assert(std::endian::native == std::endian::little,
              "Files are little-endian and are read without swapping.");

/// Decodes little-endian values from bytes that it does not own. A read past the end gives zero and fails the
/// reader for good, so a decoder can read a whole record and check `Ok` once.
class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  /// For a decoder that finds a value it cannot accept.
  void Fail() { ok_ = false; }

  std::size_t Size() const { return bytes_.size(); }
  /// After a failure, where it happened.
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }
  /// Whether that many elements can still follow: ask before a stored count sizes an allocation.
  bool CanHold(std::uint64_t count, std::size_t elementSize) const {
    return count <= Remaining() / elementSize;
  }

  bool Seek(std::uint64_t position) {
    if (position > bytes_.size()) Fail();
    if (ok_) position_ = position;
    return ok_;
  }
  bool Skip(std::uint64_t count) {
    ReadBytes(count);
    return ok_;
  }

  /// Empty when fewer remain.
  std::span<const std::uint8_t> ReadBytes(std::uint64_t count) {
    if (count > Remaining()) Fail();
    if (!ok_) return {};
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  template <class T>
  requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)T Read() {
    T value{};
    const auto bytes = ReadBytes(sizeof value);
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }
  std::uint8_t ReadU8() { return Read<std::uint8_t>(); }
  std::uint16_t ReadU16() { return Read<std::uint16_t>(); }
  std::uint32_t ReadU32() { return Read<std::uint32_t>(); }
  std::uint64_t ReadU64() { return Read<std::uint64_t>(); }
  std::int16_t ReadI16() { return Read<std::int16_t>(); }
  std::int32_t ReadI32() { return Read<std::int32_t>(); }
  float ReadF32() { return Read<float>(); }

  /// `length` characters, as a view into the bytes.
  std::string_view ReadText(std::uint64_t length) {
    const auto bytes = ReadBytes(length);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

  /// A text up to its terminator, which is consumed; fails when there is none.
  std::string_view ReadTerminatedText() {
    const std::string_view rest = ByteReader(*this).ReadText(Remaining());
    const std::string_view text = ReadText(rest.find('\0'));
    Skip(1);
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace Tresk
