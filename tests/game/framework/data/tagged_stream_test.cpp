/*
 * Pins down the byte layout of tagged streams and how a reader behaves on wrong, short or
 * oversized input. A marker is three bytes, 0 to open or 1 to close followed by a two-byte id, and
 * numbers are stored low byte first. Document puts a valid header before a test's body, and Open
 * leaves the stream at the first byte of that body. The last test opens real files through a
 * memory pool instead.
 */
#include "game/framework/data/tagged_stream.h"

#include <gmock/gmock.h>

#include "authoring/tagged_stream_writer.h"
#include "engine/core/memory/heap_memory_pool.h"
#include "tests/support/test_engine.h"

namespace {

using Authoring::Bytes;

// The header opens tags 3 and 4, stores version 7 and closes tag 4, 11 bytes in all. Tag 3 stays
// open around the body, so a complete file must end with 1, 3, 2.
Bytes Document(const Bytes& body) {
  Bytes file = {0, 3, 2, 0, 4, 2, 7, 0, 1, 4, 2};
  for (const uint8_t byte : body) file.push_back(byte);
  return file;
}

void Open(CTaggedStream& stream, const Bytes& body) {
  ASSERT_TRUE(stream.OpenBytes(Document(body)));
  ASSERT_TRUE(stream.SerializeHeader());
}

TEST(TaggedStream, BothWritersProduceTheDocumentedBytes) {
  const Bytes block = {0, 9, 2, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F, 1, 9, 2};
  CTaggedStream stream;
  stream.WriteBeginTag(9);
  stream.WriteU16(0x1234);
  stream.WriteI32(-2);
  stream.WriteF32(1.5f);
  stream.WriteEndTag(9);
  EXPECT_THAT(Bytes(stream.Bytes().begin(), stream.Bytes().end()), block);

  Authoring::TaggedStreamWriter writer(7);
  writer.Block(9, [&] { writer.WriteString("ab"); });
  // The stored length of a string counts its terminator, so "ab" has length 3.
  EXPECT_EQ(writer.Finish(), Document({0, 9, 2, 3, 0, 'a', 'b', 0, 1, 9, 2, 1, 3, 2}));
}

TEST(TaggedStream, ReadsValuesAndConsumesAMarkerThatDoesNotMatch) {
  CTaggedStream stream;
  Open(stream, {0, 9, 2, 0x34, 0x12, 0, 0, 0xC0, 0x3F, 3, 0, 'a', 'b', 0, 1, 9, 2, 1, 3, 2});
  EXPECT_EQ(stream.Version(), 7);
  // The marker of tag 9 is consumed although 8 was asked for. If it were not, the next read would
  // return marker bytes instead of 0x1234.
  EXPECT_FALSE(stream.ReadBeginTag(8));
  EXPECT_EQ(stream.ReadU16(), 0x1234);
  EXPECT_EQ(stream.ReadF32(), 1.5f);
  EXPECT_EQ(stream.ReadString(), "ab");
  EXPECT_TRUE(stream.ReadEndTag(9));
  EXPECT_TRUE(stream.ReadFooter());
  EXPECT_TRUE(stream.IsOpen());
}

TEST(TaggedStream, ABadHeaderIsConsumedUpToWhereItIsJudged) {
  // Byte 1 is the id of the first marker, which is judged as soon as its 3 bytes are read. Bytes 4
  // and 9 belong to the version block, which is judged after all 11 bytes.
  for (const auto& [damagedByte, consumed] : {std::pair{1, 3u}, {4, 11u}, {9, 11u}}) {
    Bytes file = Document({0, 0, 0});
    file[damagedByte] = 99;
    CTaggedStream stream;
    stream.OpenBytes(file);
    EXPECT_FALSE(stream.SerializeHeader());
    EXPECT_EQ(stream.Position(), consumed);
  }
}

TEST(TaggedStream, AReadPastTheEndGivesZeroAndFailsTheRecord) {
  CTaggedStream stream;
  Open(stream, {1, 9, 2});
  // Four bytes are wanted and three are left, so nothing is consumed and the closing marker can
  // still be read.
  EXPECT_EQ(stream.ReadU32(), 0u);
  EXPECT_EQ(stream.Remaining(), 3u);
  EXPECT_FALSE(stream.ReadEndTag(9)) << "the marker is intact, but the value before it is missing";

  // Opening again clears the failure, or the header would be refused here. After the failed float,
  // a read that fits still returns its bytes, 1 and 9, as 0x0901.
  Open(stream, {1, 9, 2});
  stream.ReadF32();
  EXPECT_EQ(stream.ReadU16(), 0x0901);
}

TEST(TaggedStream, StringsAreBoundedAndTerminated) {
  struct Case {
    Bytes stored;
    bool good;
    const char* text;
  };
  // The buffer holds three characters and a terminator. A longer text is cut to "abc" and reported
  // as bad, while a length that runs past the end of the data gives an empty text.
  for (const Case& c : {Case{{4, 0, 'a', 'b', 'c', 0}, true, "abc"}, Case{{2, 0, 'a', 'b'}, true, "ab"},
                        Case{{0, 0}, true, ""}, Case{{5, 0, 'a', 'b', 'c', 'd', 0}, false, "abc"},
                        Case{{9, 0, 'a', 'b'}, false, ""}, Case{{9}, false, ""}}) {
    CTaggedStream stream;
    Open(stream, c.stored);
    // The filling makes a missing terminator show up in the comparison.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(stream.ReadString(buffer), c.good) << c.text;
    EXPECT_STREQ(buffer, c.text);
  }
}

TEST(TaggedStream, OpensOnlyFilesThatExistHoldSomethingAndFitItsPool) {
  Testing::TestEngine engine;
  engine.Data().Write("empty.dat", {});
  engine.Data().Write("huge.dat", Bytes(100'000));
  engine.Data().Write("Folder/good.dat", Document({}));
  Tresk::HeapMemoryPool pool("files", {4096, 4096});
  CTaggedStream stream(pool);

  for (const char* name : {"missing.dat", "empty.dat", "huge.dat"}) {
    EXPECT_FALSE(stream.OpenFile(name)) << name;
    EXPECT_FALSE(stream.SerializeHeader());
  }
  // The file is found although the case and the slash differ from the name it was written under.
  EXPECT_TRUE(stream.OpenFile("folder\\GOOD.dat"));
  EXPECT_TRUE(stream.SerializeHeader());
  stream.Reset();
  EXPECT_EQ(pool.UsedBytes(), 0u);
}

}  // namespace
