/*
 * Covers loading of whole files from disk and from archives, streaming through a ring buffer, and
 * the save file with its folder. The file tests work in the data folder of a started engine, and
 * those that need archives mount them in a FileManager of their own, which leaves the engine's one
 * as it was. The save folder tests prepare the documents folder first where the outcome depends on
 * what the engine finds at its start. Those that take away write permission run as a normal user.
 */
#include "engine/io/file_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "authoring/archive_writer.h"
#include "engine/io/io_globals.h"
#include "engine/platform/save_folder.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/normal_user.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

using Authoring::ArchiveItem;
using Authoring::Bytes;
using Authoring::ToBytes;
using Testing::CompressibleBytes;
using Names = std::vector<std::string>;

class Files : public testing::Test {
 protected:
  void WriteArchive(const char* name, const std::vector<ArchiveItem>& items) {
    engine_.Data().Write(name, Authoring::WriteArchive(items));
  }

  Testing::TestEngine engine_;
  // Taken from the running engine, so engine_ has to be declared before it.
  FileManager& files_ = IOGlobals::Files();
};

TEST_F(Files, LoadWholeIntoABufferThatIsLargeEnough) {
  const Bytes large = CompressibleBytes(5 << 20);
  engine_.Data().Write("large.bin", large);
  engine_.Data().WriteText("empty.bin", "");
  engine_.Data().WriteText("word.bin", "word");

  EXPECT_TRUE(files_.LoadFile("large.bin") == large);
  // An empty file gives an empty buffer, which is a different answer from the missing file's
  // below.
  EXPECT_EQ(files_.LoadFile("empty.bin"), Bytes{});
  EXPECT_FALSE(files_.LoadFile("missing.bin"));
  Bytes buffer = ToBytes("......");
  // Three bytes cannot hold a file of four, so the load is refused rather than cut short. With
  // room to spare it returns the file's size and leaves the rest of the buffer alone.
  EXPECT_FALSE(files_.LoadFile("word.bin", std::span(buffer).first(3)));
  EXPECT_EQ(files_.LoadFile("word.bin", buffer), 4u);
  EXPECT_EQ(buffer, ToBytes("word.."));
}

TEST_F(Files, ComeFromTheFirstArchiveThatHasTheExactNameElseFromDisk) {
  const Bytes packed = CompressibleBytes(300'000);
  WriteArchive("a.pak", {{"both", ToBytes("from a")}, {"packed", packed}});
  WriteArchive("b.pak", {{"both", ToBytes("from b")}, {"second", ToBytes("only b")}});
  engine_.Data().WriteText("both", "loose");
  FileManager mounted;
  ASSERT_TRUE(mounted.Init(Names{"a.pak", "b.pak"}));

  EXPECT_EQ(mounted.LoadFile("both"), ToBytes("from a"));
  // No archive entry matches in this letter case, so the search falls through to the disk, where
  // case does not matter.
  EXPECT_EQ(mounted.LoadFile("BOTH"), ToBytes("loose"));
  EXPECT_EQ(mounted.LoadFile("second"), ToBytes("only b"));
  EXPECT_TRUE(mounted.LoadFile("packed") == packed);
  // The entry exists in an archive but not on disk, and streams are not opened from archives.
  EXPECT_EQ(mounted.OpenStream("second"), nullptr);
  EXPECT_FALSE(FileManager().Init(Names{"a.pak", "missing.pak"}));
}

TEST_F(Files, AnEntryThatUnpacksShortFailsToLoad) {
  Authoring::ByteWriter writer;
  writer.WriteBytes(Authoring::WriteArchive(std::vector<ArchiveItem>{{"f", Bytes(100, 'x')}}));
  constexpr std::size_t kFirstUnpackedSize = 24;
  // The entry now promises 101 bytes while its packed data still yields 100. Mounting does not
  // unpack anything, so Init succeeds and the mismatch shows up at the load.
  writer.Patch(kFirstUnpackedSize, std::uint32_t{101});
  const Bytes archive = writer.Take();
  engine_.Data().Write("short.pak", archive);
  FileManager mounted;
  ASSERT_TRUE(mounted.Init(Names{"short.pak"}));
  const Testing::LogCapture log;
  EXPECT_FALSE(mounted.LoadFile("f"));
  EXPECT_TRUE(log.Contains("\"f\""));
}

TEST_F(Files, ADamagedArchiveMountsOrIsRefused) {
  const std::vector<ArchiveItem> items = {{"plain", ToBytes("text")}, {"packed", CompressibleBytes(200)}};
  // Either outcome is fine for a single damaged copy: it loads or it is refused. The count at the
  // end makes sure that refusals really occur.
  const auto tally = Testing::RunDamageTest(Authoring::WriteArchive(items), [&](auto bytes) {
    engine_.Data().Write("damaged.pak", bytes);
    FileManager mounted;
    return mounted.Init(Names{"damaged.pak"}) && mounted.LoadFile("plain") && mounted.LoadFile("packed");
  });
  EXPECT_GT(tally.refused, 200);
}

TEST_F(Files, AStreamLargerThanItsRingReadsBackAcrossSeeksAndOtherLoads) {
  const Bytes contents = CompressibleBytes(20 << 20);
  engine_.Data().Write("long.bin", contents);
  engine_.Data().WriteText("word.bin", "word");
  const FileStreamPtr stream = files_.OpenStream("long.bin");
  ASSERT_EQ(stream->RingSize(), 8u << 20);
  // Loads through the same manager while the stream is being read. It is declared after the
  // stream, so it is joined before the stream closes.
  const std::jthread otherReader([&] {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(files_.LoadFile("word.bin"), ToBytes("word"));
  });

  // Reading 20 MiB through an 8 MiB ring makes it wrap, and pieces of 700,001 bytes do not divide
  // the ring evenly, so some reads straddle its end. The last start leaves 1,971,520 bytes, less
  // than one ring.
  for (const std::size_t start : {0, 1'000'003, 19'000'000}) {
    stream->Seek(start);
    Bytes read(contents.size());
    std::size_t total = 0;
    while (!stream->IsAtEnd())
      total += stream->FetchWaiting(
          std::span(read).subspan(total, std::min<std::size_t>(700'001, read.size() - total)));
    read.resize(total);
    EXPECT_TRUE(read == Bytes(contents.begin() + start, contents.end())) << "from " << start;
  }
}

TEST_F(Files, AStreamWhoseFileShrinksFailsInsteadOfHanging) {
  Bytes buffer(10 << 20);
  const std::string path = engine_.Data().Write("long.bin", buffer);
  const FileStreamPtr stream = files_.OpenStream("long.bin");
  // A stream with the 8 MiB ring seen above cannot have read the last of the 10 MiB before the
  // cut, so the fetch must notice that the bytes are gone and return short.
  std::filesystem::resize_file(path, 9 << 20);
  EXPECT_LT(stream->FetchWaiting(buffer), buffer.size());
  EXPECT_TRUE(stream->HasFailed());
}

TEST_F(Files, AShortSaveFileOverlaysOnlyItsOwnBytes) {
  Bytes record = ToBytes("......");
  LoadSaveFile(record);
  // Without a save file the record keeps what the caller put there, which lets it hold defaults.
  EXPECT_EQ(record, ToBytes("......"));
  ASSERT_TRUE(StoreSaveFile(ToBytes("abc")));
  LoadSaveFile(record);
  EXPECT_EQ(record, ToBytes("abc..."));
  EXPECT_TRUE(std::filesystem::exists(engine_.Documents().Path() + "/Saves/Save.dat"));
}

TEST(SaveFolder, IsFoundWhateverItsLetterCase) {
  Testing::TestEngine engine(Testing::TestEngine::kNotStarted);
  // The folder has to exist before Start, hence an engine that is not started yet.
  engine.Documents().WriteText("SAVES/save.DAT", "kept");
  ASSERT_TRUE(engine.Start());
  Bytes record(4);
  LoadSaveFile(record);
  EXPECT_EQ(record, ToBytes("kept"));
  ASSERT_TRUE(StoreSaveFile(ToBytes("next")));
  EXPECT_EQ(Authoring::LoadTextFile(engine.Documents().Path("SAVES/save.DAT")), "next")
      << "under its own name";
  // A single entry shows that saving left no second file under the usual spelling.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(engine.Documents().Path("SAVES")), {}), 1);
}

TEST(SaveFolder, OneMadeByHandWhileTheRunHasNoneIsTakenAndStaysTheRuns) {
  const auto check = [] {
    Testing::TestEngine engine(Testing::TestEngine::kNotStarted);
    const std::string documents = engine.Documents().Path(), saves = engine.Documents().Path("Saves");
    // Without write permission on its parent the folder cannot be made at the start. Root ignores
    // these permission bits, so the check has to run as a normal user.
    ASSERT_EQ(chmod(documents.c_str(), 0555), 0);
    ASSERT_TRUE(engine.Start());
    ASSERT_EQ(chmod(documents.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(saves.c_str(), 0755), 0);
    EXPECT_TRUE(StoreSaveFile(ToBytes("first")));
    EXPECT_TRUE(StoreSaveFile(ToBytes("next"))) << "the profile in it is the run's own";
    EXPECT_EQ(Authoring::LoadTextFile(saves + "/Save.dat"), "next");
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(check));
}

TEST(SaveFolder, ARefusalIsLoggedOnceUntilASaveGoesAhead) {
  const auto check = [] {
    namespace fs = std::filesystem;
    Testing::TestEngine engine;
    const std::string documents = engine.Documents().Path(), saves = engine.Documents().Path("Saves");
    const Testing::LogCapture log;
    const auto refusals = [&] {
      const std::string text = log.Text(), refusal = "Cannot make the save folder \"" + saves + "\"";
      int count = 0;
      for (std::size_t at = text.find(refusal); at != std::string::npos; at = text.find(refusal, at + 1))
        ++count;
      return count;
    };
    const auto lockAway = [&] {
      // Removal comes before the lock, because nothing can be deleted from a folder without write
      // permission.
      fs::remove_all(saves);
      ASSERT_EQ(chmod(documents.c_str(), 0555), 0);
    };
    lockAway();
    EXPECT_FALSE(StoreSaveFile(ToBytes("first")));
    EXPECT_FALSE(StoreSaveFile(ToBytes("first")));
    EXPECT_EQ(refusals(), 1) << log.Text();
    ASSERT_EQ(chmod(documents.c_str(), 0755), 0);
    EXPECT_TRUE(StoreSaveFile(ToBytes("first")));
    lockAway();
    EXPECT_FALSE(StoreSaveFile(ToBytes("next")));
    // The log is never cleared, so this is the earlier message plus one new one.
    EXPECT_EQ(refusals(), 2) << "after a save that went ahead it is told again\n" << log.Text();
    ASSERT_EQ(chmod(documents.c_str(), 0755), 0);
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(check));
}

}  // namespace
}  // namespace Tresk
