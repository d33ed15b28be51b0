#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Tresk {

/// The LZSS format: a flag byte announces eight tokens, lowest bit first. A set bit is a literal byte. A
/// clear one is two bytes that hold a 12-bit position in a ring of the latest output and a 4-bit length.
namespace Lzss {

inline constexpr std::size_t kRingSize = 4096;
inline constexpr std::size_t kMinMatch = 3;
inline constexpr std::size_t kMaxMatch = 18;
/// Where the first byte goes. The ring starts as spaces below here and as zeros from here on.
inline constexpr std::size_t kRingStart = kRingSize - kMaxMatch;

/// No stream of that length decodes to more: check a stored size against this before allocating it.
constexpr std::uint64_t MaxUnpackedSize(std::uint64_t storedSize) { return storedSize * kMaxMatch / 2; }

}  // namespace Lzss

/// Decodes one compressed item, whose bytes may arrive in pieces of any size. Output that does not fit the
/// destination is discarded. The destination doubles as the ring, so leave it alone until the end.
class LzssDecoder {
 public:
  explicit LzssDecoder(std::span<std::uint8_t> destination) : destination_(destination) {}

  /// Consumes all of `input` and returns the number of bytes that it wrote.
  std::size_t Decode(std::span<const std::uint8_t> input);
  /// Whether the destination is full.
  bool IsComplete() const { return written_ == destination_.size(); }

 private:
  /// The flags with only their end marker left.
  static constexpr unsigned kNoFlags = 1;

  void DecodeByte(std::uint8_t byte);
  std::size_t DecodeWholeGroups(std::span<const std::uint8_t> input);

  std::span<std::uint8_t> destination_;
  std::size_t written_ = 0;
  unsigned flags_ = kNoFlags;
  bool midReference_ = false;
  std::uint8_t referenceLow_ = 0;
};

}  // namespace Tresk
