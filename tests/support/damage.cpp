/*
 * Feeds a loader the intact file, then shortened and corrupted copies, and counts how many it
 * accepts. Either answer is fine for a damaged copy, since a change may be harmless; the
 * expectations inside the callback decide whether the test fails.
 */
#include "tests/support/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "tests/support/log_capture.h"

namespace Testing {
namespace {

/// Values that break counts, offsets and floats.
constexpr std::array<std::uint32_t, 9> kAwkwardWords = {
    0, 1, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F800000, 0x7F7FFFFF};

// Needs at least one byte, because the position is taken modulo the size.
void Corrupt(std::vector<std::uint8_t>& bytes, std::mt19937& random) {
  std::size_t at = random() % bytes.size();
  switch (random() % 4) {
    case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
    case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << random() % 8); break;
    // Aligns the word, so 10 becomes 8; the default case writes at any position. Near the end the
    // copy is cut short: at 8 of 10 bytes, two are written.
    case 2: at -= at % 4; [[fallthrough]];
    default:
      const std::uint32_t word = kAwkwardWords[random() % kAwkwardWords.size()];
      std::memcpy(&bytes[at], &word, std::min(sizeof word, bytes.size() - at));
  }
}

}  // namespace

DamageTally RunDamageTest(std::span<const std::uint8_t> file,
                          const std::function<bool(std::span<const std::uint8_t>)>& load, int corruptions) {
  EXPECT_TRUE(load(file)) << "the intact file";
  const LogCapture muted;
  DamageTally tally;
  const auto attempt = [&](const std::vector<std::uint8_t>& bytes) {
    ++(load(bytes) ? tally.loaded : tally.refused);
  };

  // Starts with the empty file and stops at the first failure, including one from before the loop.
  for (std::size_t length = 0; length < file.size() && !testing::Test::HasFailure(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    attempt({file.data(), file.data() + length});
  }
  // The fixed seed makes a reported round repeatable.
  std::mt19937 random(20260);
  for (int round = 0; round < corruptions && !testing::Test::HasFailure(); ++round) {
    SCOPED_TRACE("corruption " + std::to_string(round));
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    for (auto changes = 1 + random() % 3; changes > 0; --changes) Corrupt(bytes, random);
    attempt(bytes);
  }
  return tally;
}

}  // namespace Testing
