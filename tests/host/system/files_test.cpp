/*
 * Checks how files and folders are found, opened, replaced and moved on a disk that tells letter
 * cases apart, and which failure is reported, along with the exit of a fatal error and the logging
 * of long lines. The tests lay out temporary folders, make their calls and compare paths, contents
 * or reasons. Calls that could hang on a named pipe run in a child process with a time limit, and
 * tests that rest on permission bits run as a normal user, since root is not bound by them. The
 * data folders and the documents folder are state of the whole process, so a test sets or clears
 * them before it relies on them.
 */
#include "host/system/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>

#include "authoring/byte_writer.h"
#include "host/system/backend.h"
#include "host/system/fatal_error.h"
#include "host/system/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/normal_user.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace Host {
namespace {

using Authoring::LoadTextFile;
using Authoring::ToBytes;

/// Whether the check, run in a process of its own, ends within two seconds and passes.
bool PassesPromptly(const std::function<bool()>& check) {
  const pid_t child = fork();
  // The child leaves through _exit so that it never returns into its copy of the test, where it
  // would remove the parent's temporary folder and report results of its own.
  if (child == 0) _exit(check() ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  // 200 looks, 10 ms apart, make the two seconds. With WNOHANG, waitpid gives 0 while the child
  // still runs, so the loop goes on; a child that a signal ended counts as a failure.
  for (int look = 0; look < 200; ++look, usleep(10'000)) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // A check that hangs is killed and then waited for, since it would otherwise stay behind as a
  // zombie.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return false;
}

/// A named pipe: opening it waits until its other end is opened, which nobody does here.
std::string MakePipe(const Testing::TempFolder& folder, const std::string& name) {
  const std::string path = folder.Path(name);
  // The name may lie in a folder that is not there yet, as ".config/user-dirs.dirs" does, and
  // mkfifo makes no folders. It also fails where the name is taken, so a caller removes an old
  // file first.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  EXPECT_EQ(mkfifo(path.c_str(), 0666), 0) << path;
  return path;
}

TEST(Paths, IgnoreCaseAndSlashKindButPreferAnExactMatchAndTheEarlierFolder) {
  const Testing::TempFolder first, second;
  first.WriteText("Assets/Config/Config.dat", "upper");
  first.WriteText("Assets/Config/config.dat", "lower");
  // The same spelling exists in both folders, so reading "hidden" would show that the later folder
  // had won.
  second.WriteText("Assets/Config/Config.dat", "hidden");
  second.WriteText("Video/logo.wmv", "video");
  SetDataFolders({first.Path(), second.Path()});

  // Both files match when case is ignored; the exact spelling of the last part decides between
  // them, although the folder parts are spelled differently from the disk.
  EXPECT_EQ(LoadTextFile("assets\\CONFIG/Config.dat"), "upper");
  EXPECT_EQ(LoadTextFile("assets\\CONFIG/config.dat"), "lower");
  // The first folder has no such file, so the search goes on to the second, past the leading ".\"
  // and the other letter case.
  EXPECT_EQ(LoadTextFile(".\\video\\Logo.WMV"), "video");
  EXPECT_FALSE(ResolvePath("assets/missing.dat"));
  EXPECT_FALSE(InputFile::Open("assets")) << "a folder is not a file";
  // The folders are about to be removed, and the setting would outlive them in this process.
  SetDataFolders({});
}

TEST(Paths, InOneFolderIgnoreCaseThereAndNowhereElse) {
  const Testing::TempFolder folder;
  folder.WriteText("Saves/SAVE.DAT", "upper");
  folder.WriteText("Saves/save.dat", "lower");
  // This would be the exact match if the folder's own name were also compared without case.
  folder.WriteText("saves/Save.dat", "other folder");

  // No entry is spelled "Save.dat", and both others match without case. "SAVE.DAT" comes first
  // because 'A' (0x41) is lower than 'a' (0x61).
  EXPECT_EQ(FindInFolder(folder.Path("Saves"), "Save.dat"), folder.Path("Saves/SAVE.DAT")) << "the lowest";
  EXPECT_EQ(FindInFolder(folder.Path("Saves"), "save.dat"), folder.Path("Saves/save.dat")) << "the exact one";
  EXPECT_EQ(FindInFolder(folder.Path("Saves"), "Game.cfg"), std::nullopt);
  EXPECT_EQ(FindInFolder(folder.Path("SAVES"), "Save.dat"), std::nullopt) << "the folder is taken as it is";
}

// Follows one held folder through a rename, a twin that differs in case, a link, and removal with
// a new folder under the same name. The handle must stand for the folder itself and not for its
// path. The steps build on each other, so their order matters.
TEST(Folders, AreKnownByWhatTheyAreAndFoundAgainInAnyLetterCase) {
  const auto check = [] {
    namespace fs = std::filesystem;
    const Testing::TempFolder home;
    const std::string saves = home.Path("Documents/Quenhall/Saves"),
                      renamed = home.Path("Documents/quenhall/Saves");
    home.WriteText("Documents/Quenhall/Saves/Save.dat", "kept");
    const std::optional<HeldEntry> folder = HeldEntry::OpenFolder(saves);
    ASSERT_TRUE(folder);
    EXPECT_FALSE(HeldEntry::OpenFolder(saves + "/Save.dat")) << "a file is no folder";
    EXPECT_EQ(PathOnDisk(home.Path("documents\\QUENHALL/saves\\New")), saves + "/New")
        << "the levels that are there as they are, the others as given";

    fs::rename(home.Path("Documents/Quenhall"), home.Path("Documents/quenhall"));
    // The twin matches the old path without case and sorts before the renamed folder. A search by
    // name alone would choose it, so the searches below must compare identity as well.
    home.WriteText("Documents/QUENHALL/Saves/Save.dat", "a twin, lower in byte order");
    fs::create_directory_symlink(renamed, home.Path("Documents/Link"));
    EXPECT_TRUE(folder->IsAt(home.Path("Documents/Link"))) << "through a link";
    EXPECT_FALSE(folder->IsAt(home.Path("Documents/QUENHALL/Saves")));
    EXPECT_EQ(folder->FindUnder(saves), renamed);
    EXPECT_EQ(folder->FindUnder(home.Path("DOCUMENTS/QUENHALL/SAVES")), renamed);
    EXPECT_EQ(HeldEntry::OpenEntry(home.Path("Documents/Link")),
              HeldEntry::OpenEntry(home.Path("Documents/Link")));
    EXPECT_NE(HeldEntry::OpenEntry(home.Path("Documents/Link")),
              HeldEntry::OpenFolder(home.Path("Documents/Link")))
        << "the link itself is not where it leads";

    fs::remove_all(renamed);
    std::string failure = "unchanged";
    // Success leaves the reason untouched, which is why it starts as "unchanged". Below, a name
    // that is already taken gives false with an empty reason, and a real error gives false with
    // the system's text.
    EXPECT_TRUE(MakeFolder(renamed, failure));
    EXPECT_EQ(failure, "unchanged");
    EXPECT_FALSE(folder->IsAt(renamed)) << "made again, it is another folder, whatever its number";
    EXPECT_FALSE(folder->FindUnder(saves));
    EXPECT_FALSE(MakeFolder(renamed, failure)) << "it is there already";
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(MakeFolder(home.Path("Documents/Link"), failure)) << "so is a link";
    EXPECT_EQ(failure, "");
    // Without write permission nothing can be made directly in "Documents", but "quenhall" below
    // it has its own permissions and still takes new folders.
    ASSERT_EQ(chmod(home.Path("Documents").c_str(), 0555), 0);
    EXPECT_FALSE(MakeFolder(home.Path("Documents/New/Saves"), failure));
    EXPECT_EQ(failure, "Permission denied");
    EXPECT_TRUE(MakeFolder(home.Path("Documents/quenhall/New/Saves"), failure)) << "with the levels it lacks";
    // Write permission comes back so that the temporary folder can be emptied afterwards.
    ASSERT_EQ(chmod(home.Path("Documents").c_str(), 0755), 0);
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(check));
}

// Removes a folder and makes it again at once, 1000 times, because a file system may give a freed
// inode number straight to the next folder. Holding the old one open keeps its number in use, so
// the numbers must differ in each round.
TEST(Folders, HeldAreNeverTakenForOneMadeAgainAtOnce) {
  const Testing::TempFolder home;
  const std::string path = home.Path("Saves");
  int sameNumber = 0;
  for (int round = 0; round < 1000; ++round) {
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    const std::optional<HeldEntry> folder = HeldEntry::OpenFolder(path);
    ASSERT_TRUE(folder);
    struct stat before {
    }, after{};
    stat(path.c_str(), &before);
    ASSERT_EQ(rmdir(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    stat(path.c_str(), &after);
    sameNumber += before.st_ino == after.st_ino;
    EXPECT_FALSE(folder->IsAt(path)) << "round " << round;
    EXPECT_FALSE(folder->FindUnder(path)) << "round " << round;
    // Clears the path for the next round's mkdir, which fails on an existing name.
    ASSERT_EQ(rmdir(path.c_str()), 0);
  }
  EXPECT_EQ(sameNumber, 0) << "while one is held its number goes to no other";
}

TEST(Folders, AreFoundAgainBelowAFolderThatCanBeSearchedButNotListed) {
  const auto check = [] {
    namespace fs = std::filesystem;
    const Testing::TempFolder home;
    home.WriteText("Real/Saves/Save.dat", "kept");
    fs::create_directory_symlink(home.Path("Real"), home.Path("Link"));
    // Through a link, which the system does not name, the folder is sought level by level.
    const std::optional<HeldEntry> linked = HeldEntry::OpenFolder(home.Path("Link/Saves"));
    const std::optional<HeldEntry> direct = HeldEntry::OpenFolder(home.Path("Real/Saves"));
    ASSERT_TRUE(linked && direct);
    // Mode 0311 leaves the owner write and search permission without read: names in this folder
    // can be used and renamed when known, but not listed.
    ASSERT_EQ(chmod(home.Path().c_str(), 0311), 0);
    fs::rename(home.Path("Real/Saves"), home.Path("Real/saves"));
    // "Link" is spelled as it is on disk and needs no listing, and "Real" behind it can be listed,
    // so the new spelling "saves" is found there.
    EXPECT_EQ(linked->FindUnder(home.Path("Link/Saves")), home.Path("Link/saves"));
    EXPECT_EQ(direct->FindUnder(home.Path("Real/Saves")), home.Path("Real/saves"));
    // Where the system tells where the folder is, a level just below one that cannot be listed is followed.
    fs::rename(home.Path("Real"), home.Path("REAL"));
    EXPECT_EQ(direct->FindUnder(home.Path("Real/saves")), home.Path("REAL/saves"));
    fs::rename(home.Path("REAL/saves"), home.Path("REAL/put away"));
    EXPECT_FALSE(direct->FindUnder(home.Path("REAL/saves"))) << "moved to another name, it is not followed";
    // Removing the temporary folder needs its entries listed again.
    ASSERT_EQ(chmod(home.Path().c_str(), 0755), 0);
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(check));
}

TEST(Files, AFailedReplacementKeepsTheOldContents) {
  const Testing::TempFolder folder;
  const std::string path = folder.WriteText("Save.dat", "old");
  EXPECT_TRUE(ReplaceFile(path, ToBytes("new")));
  // A folder in the place of the ".new" file stops the second replacement before it touches
  // "Save.dat", which therefore keeps the contents of the first.
  ASSERT_TRUE(CreateFolders(path + ".new"));
  EXPECT_FALSE(ReplaceFile(path, ToBytes("newer")));
  EXPECT_EQ(LoadTextFile(path), "new");
}

TEST(Files, ANamedPipeIsNoFileToRead) {
  const Testing::TempFolder folder;
  const std::string pipe = MakePipe(folder, "Save.dat");
  // Opening a pipe for reading normally waits for a writer, so a wrong answer here would be a
  // hang; the time limit turns it into a failure.
  EXPECT_TRUE(PassesPromptly([&] { return !InputFile::Open(pipe); }));
  EXPECT_FALSE(InputFile::Open("/dev/null")) << "nor is a device";
}

TEST(Files, SayWhyAFileThatIsThereCannotBeOpenedOrRead) {
  const auto check = [] {
    const Testing::TempFolder folder;
    const std::string locked = folder.WriteText("locked", "");
    chmod(locked.c_str(), 0);
    const std::string pipe = MakePipe(folder, "pipe");
    using enum OpenFailure::Kind;
    // The first entry is written out as a tuple to give the element type, and the braced ones
    // convert to it. A system reason is expected for a refusal alone; the other kinds say enough
    // by themselves.
    for (const auto& [path, kind, reason] : {std::tuple{locked, Refused, "Permission denied"},
                                             {folder.Path("missing"), NotFound, ""},
                                             {folder.Path("missing/below"), NotFound, ""},
                                             {pipe, NotRegular, ""},
                                             {"/dev/null", NotRegular, ""},
                                             {folder.Path(), NotRegular, ""}}) {
      OpenFailure failure;
      EXPECT_FALSE(InputFile::Open(path, &failure)) << path;
      EXPECT_EQ(failure.kind, kind) << path;
      EXPECT_EQ(failure.reason, reason) << path;
    }

    const std::string shrinking = folder.WriteText("shrinking", "0123456789");
    const std::optional<InputFile> file = InputFile::Open(shrinking);
    ASSERT_TRUE(file);
    // The file shrinks from 10 bytes to 4 while it is open, so a read of 10 from the start comes
    // up short without any system error, and the reason has to be the reader's own.
    std::filesystem::resize_file(shrinking, 4);
    std::array<std::uint8_t, 10> bytes{};
    std::string failure;
    EXPECT_FALSE(file->ReadAt(0, bytes, &failure));
    EXPECT_EQ(failure, "it has become shorter");
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(check));
}

TEST(Files, AFileMovedAsideReplacesNothing) {
  const Testing::TempFolder folder;
  const std::string path = folder.WriteText("Save.dat", "unreadable");
  folder.WriteText("Save.dat.aside", "earlier");
  std::string failure;
  // The name is taken exactly as given: "Save.dat" stays where it is. False with an empty reason
  // means that there was nothing to move.
  EXPECT_FALSE(MoveAside(folder.Path("SAVE.dat"), ".aside", failure))
      << "no other entry matches in another case";
  EXPECT_EQ(failure, "");
  // ".aside" is taken by the earlier file, so a number is added, from 2 on, and neither file is
  // lost.
  EXPECT_EQ(MoveAside(path, ".aside", failure), path + ".aside.2");
  EXPECT_EQ(LoadTextFile(path + ".aside"), "earlier");
  EXPECT_EQ(LoadTextFile(path + ".aside.2"), "unreadable");
  EXPECT_FALSE(MoveAside(path, ".aside", failure)) << "nothing is left to move";
  EXPECT_EQ(failure, "");
}

TEST(Files, AReplacementWaitsOnNoPipeAndPutsNoneInThePlaceOfTheFile) {
  const Testing::TempFolder folder;
  const std::string path = folder.WriteText("Save.dat", "old");
  MakePipe(folder, "Save.dat.new");
  // Looks at the entry itself, not through a link, before reading; the && keeps a pipe from being
  // opened at all.
  const auto holds = [&](std::string_view contents) {
    // Reading a pipe would wait.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path)) &&
           LoadTextFile(path) == contents;
  };
  // The replacement happens in the child, but its result is on disk, where this process can check
  // it.
  EXPECT_TRUE(PassesPromptly([&] { return ReplaceFile(path, ToBytes("new")); }));
  EXPECT_TRUE(holds("new"));

  // A file in the place of a pipe is what a save must give.
  std::filesystem::remove(path);
  MakePipe(folder, "Save.dat");
  EXPECT_TRUE(PassesPromptly([&] { return ReplaceFile(path, ToBytes("newer")); }));
  EXPECT_TRUE(holds("newer"));
}

TEST(Files, TheDocumentsFolderFollowsTheDesktopsSetting) {
  const Testing::TempFolder home;
  setenv("HOME", home.Path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  // An empty value forgets the folder found before, so the next call reads the environment and the
  // settings file anew.
  SetDocumentsFolder({});
  EXPECT_EQ(DocumentsFolder(), home.Path("Documents"));
  home.WriteText(".config/user-dirs.dirs", "# note\nXDG_DOCUMENTS_DIR=\"$HOME/Mes papiers\"\n");
  SetDocumentsFolder({});
  EXPECT_EQ(DocumentsFolder(), home.Path("Mes papiers"));
  home.WriteText(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Later\"\n");
  EXPECT_EQ(DocumentsFolder(), home.Path("Mes papiers")) << "it is sought once";

  std::filesystem::remove(home.Path(".config/user-dirs.dirs"));
  MakePipe(home, ".config/user-dirs.dirs");
  SetDocumentsFolder({});
  // The child inherits the cleared setting and does the search itself; the answer it finds does
  // not reach this process.
  EXPECT_TRUE(PassesPromptly([&] { return DocumentsFolder() == home.Path("Documents"); }));
}

TEST(Files, TheDocumentsSettingCountsOnlyInAFormThatItsFormatGives) {
  const Testing::TempFolder home;
  const Testing::ScopedVariable user("HOME", home.Path().c_str()), config("XDG_CONFIG_HOME", nullptr);
  const std::string standard = home.Path("Documents");
  // The file is read no further than 64 KiB.
  const auto after = [](std::size_t bytes) { return "#" + std::string(bytes - 2, '-') + "\n"; };
  // This line has 32 bytes. After 65,504 bytes of comment it ends exactly at 64 KiB and counts; 5
  // bytes later its closing quote is cut off, and after a full 64 KiB it is not read at all.
  const std::string line = "XDG_DOCUMENTS_DIR=\"$HOME/Docs2\"\n";
  struct Case {
    std::string text;
    std::string folder;
  };
  // A value counts when it is closed by a quote and is absolute or starts with $HOME as a whole
  // word. A backslash escapes a quote, a backslash or a dollar sign and otherwise stays, and a
  // malformed line does not hide a good one after it. The text with a zero byte is given its
  // length, 33, as it would otherwise end there.
  for (const auto& [text, folder] : std::initializer_list<Case>{
           {"XDG_DOCUMENTS_DIR=\"$HOMEfoo\"\n", standard},
           {"XDG_DOCUMENTS_DIR=\"$HOME/Docs2\" # was \"x\"\n", home.Path("Docs2")},
           {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", home.Path()},
           {"XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/srv/papers"},
           {"XDG_DOCUMENTS_DIR=\"$HOME/Docs2\n", standard},
           {"XDG_DOCUMENTS_DIR=\"$HOME/\\\"Best\\\" \\\\ \\$3 \\a\"\n", home.Path("\"Best\" \\ $3 \\a")},
           {"XDG_DOCUMENTS_DIR=\"\\$HOME/Docs2\"\n", standard},
           {"XDG_DOCUMENTS_DIR=\"Docs2\"\n", standard},
           {"XDG_DOCUMENTS_DIR=\"\"\n", standard},
           {std::string("XDG_DOCUMENTS_DIR=\"/srv\0/papers\"\n", 33), standard},
           {"XDG_DOCUMENTS_DIR=\"$HOMEfoo\"\nXDG_DOCUMENTS_DIR=\"$HOME/Second\"\n", home.Path("Second")},
           {after(64 * 1024 - line.size()) + line, home.Path("Docs2")},
           {after(64 * 1024 - line.size() + 5) + line, standard},
           {after(64 * 1024) + line, standard}}) {
    home.WriteText(".config/user-dirs.dirs", text);
    SetDocumentsFolder({});
    // Prints at most the last 80 characters, since the padded texts are about 64 KiB long.
    EXPECT_EQ(DocumentsFolder(), folder) << text.substr(text.size() > 80 ? text.size() - 80 : 0);
  }
  SetDocumentsFolder({});
}

TEST(FatalError, SaysWhyAndExitsWithAFailure) {
  // Without a display the error ends at once instead of waiting at a box.
  SelectBackend(Backend::Headless);
  EXPECT_EXIT(FatalError("No %s.", "map"), testing::ExitedWithCode(1), "Fatal Error: No map.");
  // However long the message is, its end is said too.
  const std::string word(5'000, 'w');
  // The message is broken into lines, so either a space or a line end may stand before "end".
  EXPECT_EXIT(FatalError("%s end", word.c_str()), testing::ExitedWithCode(1), "w\\s+end");
}

TEST(Log, KeepsALineOfAnyLength) {
  const std::string line(10'000, 'l');
  const Testing::LogCapture log;
  Log("%s.", line.c_str());
  EXPECT_EQ(log.Text(), line + ".\n");
}

}  // namespace
}  // namespace Host
