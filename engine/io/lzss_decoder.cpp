/*
 * Unpacks an LZSS stream that may be cut at any byte. DecodeByte is a state machine whose fields
 * carry a half-read group from one call to the next. Once the output spans a whole ring,
 * DecodeWholeGroups takes over between groups, and DecodeByte finishes what is left near the end
 * of the input or of the destination.
 */
#include "engine/io/lzss_decoder.h"

#include <cstring>

namespace Tresk {
namespace {

using namespace Lzss;

constexpr unsigned kTokensPerGroup = 8;
constexpr std::size_t kMaxGroupInput = 1 + 2 * kTokensPerGroup;
constexpr std::size_t kMaxGroupOutput = kMaxMatch * kTokensPerGroup;

struct Reference {
  Reference(std::uint8_t low, std::uint8_t high, std::size_t written) : length((high & 0x0Fu) + kMinMatch) {
    // The high nibble of the second byte gives bits 8 to 11. After one byte of output, the pair
    // 0xEE, 0xF0 means position 4078, so the distance is 1 and the length 3. The unsigned wrap
    // does no harm, because the ring size is a power of two.
    const std::size_t ringPosition = low | (high & 0xF0u) << 4;
    distance = (kRingStart + written - ringPosition - 1) % kRingSize + 1;
  }

  std::size_t length = 0;
  std::size_t distance = 0;  ///< Back from the end of the output: 1 to kRingSize.
};

std::uint8_t InitialRingByte(std::size_t distanceBeforeStart) {
  return distanceBeforeStart <= kRingStart ? ' ' : 0;
}

}  // namespace

std::size_t LzssDecoder::Decode(std::span<const std::uint8_t> input) {
  const std::size_t before = written_;
  while (!input.empty() && !IsComplete()) {
    if (flags_ == kNoFlags && written_ >= kRingSize) input = input.subspan(DecodeWholeGroups(input));
    // The fast path may have used up the input or filled the destination, and DecodeByte checks
    // neither.
    if (input.empty() || IsComplete()) break;
    DecodeByte(input.front());
    input = input.subspan(1);
  }
  return written_ - before;
}

void LzssDecoder::DecodeByte(std::uint8_t byte) {
  if (flags_ == kNoFlags) {
    // The marker sits above the eight flags and reaches bit 0 after eight shifts. It would then
    // pass for a literal flag, so the test for kNoFlags must come first.
    flags_ = byte | kNoFlags << kTokensPerGroup;
  } else if (flags_ & 1) {
    destination_[written_++] = byte;
    flags_ >>= 1;
  } else if (!midReference_) {
    referenceLow_ = byte;
    midReference_ = true;
  } else {
    const auto [length, distance] = Reference(referenceLow_, byte, written_);
    for (std::size_t i = 0; i < length && !IsComplete(); ++i, ++written_) {
      destination_[written_] =
          distance <= written_ ? destination_[written_ - distance] : InitialRingByte(distance - written_);
    }
    midReference_ = false;
    flags_ >>= 1;
  }
}

/// The common case, free of checks: the ring is all output, and input and room remain for a whole group.
std::size_t LzssDecoder::DecodeWholeGroups(std::span<const std::uint8_t> input) {
  std::uint8_t* const output = destination_.data();
  const std::size_t room = destination_.size();
  std::size_t read = 0;
  std::size_t written = written_;
  while (read + kMaxGroupInput <= input.size() && written + kMaxGroupOutput <= room) {
    for (unsigned flags = input[read++] | kNoFlags << kTokensPerGroup; flags != kNoFlags; flags >>= 1) {
      if (flags & 1) {
        output[written++] = input[read++];
        continue;
      }
      const auto [length, distance] = Reference(input[read], input[read + 1], written);
      // Copies 18 bytes whatever the length. The surplus stays within the room reserved for the
      // group, and later output overwrites it.
      if (distance >= kMaxMatch) {
        std::memcpy(output + written, output + written - distance, kMaxMatch);
      } else {
        // Source and target overlap here, so the order matters: distance 1 and length 5 repeat the
        // last byte five times.
        for (std::size_t i = written; i < written + length; ++i) output[i] = output[i - distance];
      }
      read += 2;
      written += length;
    }
  }
  written_ = written;
  return read;
}

}  // namespace Tresk
