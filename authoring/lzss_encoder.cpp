/*
 * Compresses bytes by replacing repeats with two-byte references to earlier data, in groups of up
 * to eight tokens led by a byte of flags. At each token EncodeLzss asks MatchFinder for the
 * longest earlier match, writes a reference or a literal, and then remembers the positions it
 * passed so that later searches can find them. A position must be remembered only after its own
 * search, or it would match itself.
 */
#include "authoring/lzss_encoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/io/lzss_decoder.h"

namespace Authoring {
namespace {

using namespace Tresk::Lzss;

struct Match {
  std::size_t start = 0;
  std::size_t length = 0;
};

/// Finds earlier occurrences by chaining the positions whose first three bytes hash alike.
class MatchFinder {
 public:
  // Position 0 is a real one, so empty chains need a separate mark.
  explicit MatchFinder(std::span<const std::uint8_t> plain) : plain_(plain) { newest_.fill(kNone); }

  // Tries a few candidates from the nearest to the farthest; on equal lengths the nearer one
  // stays. Candidates a full ring or more behind are refused, because their slots in older_ have
  // been reused by then. The early return also keeps HashAt, which reads three bytes, inside the
  // input.
  Match Longest(std::size_t at) const {
    Match best;
    const std::size_t limit = std::min(kMaxMatch, plain_.size() - at);
    if (limit < kMinMatch) return best;
    std::size_t start = newest_[HashAt(at)];
    for (int tries = 0; tries < kMaxTries && start != kNone && at - start < kRingSize && best.length < limit;
         ++tries) {
      // The match may run past `at` into the bytes being encoded. Six equal bytes become one
      // literal and a reference to position 0 of length five, if kMaxMatch allows it.
      std::size_t length = 0;
      while (length < limit && plain_[start + length] == plain_[at + length]) ++length;
      if (length > best.length) best = {start, length};
      start = older_[start % kRingSize];
    }
    return best;
  }

  void Remember(std::size_t at) {
    if (at + kMinMatch <= plain_.size()) older_[at % kRingSize] = std::exchange(newest_[HashAt(at)], at);
  }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  static constexpr int kMaxTries = 8;
  static constexpr unsigned kHashBits = 13;

  std::size_t HashAt(std::size_t at) const {
    const auto word = static_cast<std::uint32_t>(plain_[at] | plain_[at + 1] << 8 | plain_[at + 2] << 16);
    // Different bytes can share a hash. That costs only a try, since Longest compares the bytes
    // themselves.
    return word * 2654435761u >> (32 - kHashBits);
  }

  std::span<const std::uint8_t> plain_;
  std::array<std::size_t, 1u << kHashBits> newest_{};
  std::array<std::size_t, kRingSize> older_{};
};

void WriteReference(Bytes& packed, const Match& match) {
  const std::size_t ringPosition = (kRingStart + match.start) % kRingSize;
  packed.push_back(static_cast<std::uint8_t>(ringPosition));
  // The upper half holds bits 8 to 11 of the ring position, the lower half the length above the
  // minimum. Position 0x123 with a length of kMinMatch + 2 gives the bytes 0x23 and 0x12.
  packed.push_back(static_cast<std::uint8_t>((ringPosition >> 8) << 4 | (match.length - kMinMatch)));
}

}  // namespace

Bytes EncodeLzss(std::span<const std::uint8_t> plain) {
  MatchFinder finder(plain);
  Bytes packed;
  std::size_t flagsAt = 0;
  for (std::size_t at = 0, token = 0; at < plain.size(); token = (token + 1) % 8) {
    if (token == 0) {
      // An index and not a pointer, since `packed` may move as it grows.
      flagsAt = packed.size();
      packed.push_back(0);
    }
    const Match match = finder.Longest(at);
    if (match.length >= kMinMatch) {
      WriteReference(packed, match);
      for (std::size_t i = 0; i < match.length; ++i) finder.Remember(at++);
    } else {
      // A set bit marks a literal; a reference leaves its bit at 0. The first token of a group has
      // the lowest bit.
      packed[flagsAt] |= static_cast<std::uint8_t>(1u << token);
      packed.push_back(plain[at]);
      finder.Remember(at++);
    }
  }
  return packed;
}

Bytes CompressIfSmaller(std::span<const std::uint8_t> plain) {
  Bytes packed = EncodeLzss(plain);
  if (packed.size() < plain.size()) return packed;
  return {plain.begin(), plain.end()};
}

}  // namespace Authoring
