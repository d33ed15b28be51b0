/*
 * Checks the LZSS decoder against streams written by hand and against the encoder, whole and in
 * pieces, and checks that packing is given up when it gains nothing.
 */
#include <gtest/gtest.h>

#include "authoring/lzss_encoder.h"
#include "engine/io/lzss_decoder.h"
#include "tests/support/sample_bytes.h"

namespace Tresk {
namespace {

using Authoring::Bytes;
using namespace std::string_literals;

// Flag bits are read from the lowest up: 1 is a literal, 0 a match of two bytes. In the match EE
// F2, EE and the F form ring position 0xFEE, where output begins, and the 2 means 2 + 3 = 5 bytes,
// so "ab" grows to "abababa".
TEST(Lzss, DecodesHandWrittenStreams) {
  const struct {
    const char* what;
    Bytes packed;
    std::string plain;
  } cases[] = {
      {"the ring starts as spaces", {0x00, 0x00, 0x00}, "   "},
      {"and ends as zeros", {0x00, 0xF0, 0xF0}, "\0\0\0"s},
      {"the ninth byte is a flag byte",
       {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, '9'},
       "123456789"},
      {"a match may overlap its own output", {0x03, 'a', 'b', 0xEE, 0xF2}, "abababa"},
      {"output beyond the destination is dropped", {0x01, 'x', 0xEE, 0xFF, 0xEE, 0xFF}, "xxxx"},
  };
  for (const auto& [what, packed, plain] : cases) {
    Bytes output(plain.size(), '?');
    EXPECT_EQ(LzssDecoder(output).Decode(packed), plain.size()) << what;
    EXPECT_EQ(output, Authoring::ToBytes(plain)) << what;
  }
}

TEST(Lzss, RoundTripsHoweverTheInputIsCut) {
  const Bytes plain = Testing::CompressibleBytes(100'000);
  const Bytes packed = Authoring::EncodeLzss(plain);
  EXPECT_LT(packed.size(), plain.size() * 2 / 3);
  // Single bytes part a flag byte from its items and a match's two bytes from each other, so the
  // decoder must carry its state between calls.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{37}, packed.size()}) {
    Bytes output(plain.size());
    LzssDecoder decoder(output);
    for (std::size_t at = 0; at < packed.size(); at += piece) {
      EXPECT_FALSE(decoder.IsComplete());
      decoder.Decode(std::span(packed).subspan(at, std::min(piece, packed.size() - at)));
    }
    EXPECT_TRUE(output == plain) << "pieces of " << piece;
  }
}

TEST(Lzss, AnItemThatPacksToItsOwnSizeStaysPlain) {
  // A flag byte, one literal and a two-byte match of length 3 make 4 bytes, no gain over the plain
  // text.
  const Bytes plain = Authoring::ToBytes("aaaa");
  ASSERT_EQ(Authoring::EncodeLzss(plain).size(), plain.size());
  EXPECT_EQ(Authoring::CompressIfSmaller(plain), plain);
}

}  // namespace
}  // namespace Tresk
