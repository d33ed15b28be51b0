/*
 * Checks how a message is broken into lines and, where a screen has too little room, shortened.
 * Small helpers build messages with quoted names, split results into lines and count characters
 * and widths on their own, so the results are not measured by the code under test. BreakIntoLines
 * is checked first, against exact texts and general limits. FitIntoLines builds on it: the tests
 * use plain breaking to tell whether a message needs shortening, then check that names give way
 * before the end of the text does. Texts are compared with line ends removed or turned into
 * spaces, depending on where a break may fall.
 */
#include "host/system/message_lines.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/system/message.h"
#include "host/system/message_box.h"
#include "tests/host/system/odd_folders.h"
#include "tests/support/long_names.h"

namespace Host {
namespace {

using testing::HasSubstr;

/// The text with each name between braces quoted: "In {a b}." says In "a b".
Message WithQuotes(std::string_view text) {
  // "In {a b}." adds "In ", then the quoted name a b, then "." and stops, as no brace is left.
  // Each '{' needs its '}' after it, because the loop moves on by dropping the text up to the
  // closing brace.
  Message message;
  while (!text.empty()) {
    const size_t open = text.find('{');
    message.Add(text.substr(0, open));
    if (open == std::string_view::npos) break;
    const size_t close = text.find('}', open);
    message.AddQuoted(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  return message;
}

/// The text's pieces between the separators.
std::vector<std::string> Split(const std::string& text, char separator) {
  // There is one piece more than there are separators: "a\n\nb" gives "a", "" and "b", and an
  // empty text gives one empty piece. A line count taken from this is therefore at least 1.
  std::vector<std::string> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

std::vector<std::string> Lines(const std::string& text) { return Split(text, '\n'); }

/// Characters, and the width that SDL's box gives them: ASCII 7 px, any other 17 px, which `room` says.
struct Counted {
  size_t characters = 0;
  size_t width = 0;
  bool valid = true;
};

/// Counts UTF-8 by its own rules: a lead byte gives the length, and only continuation bytes may follow.
Counted Count(std::string_view line, const TextRoom& room) {
  // Only the shape of the UTF-8 is judged, that is, lead bytes, lengths and continuation bytes,
  // not which character a sequence stands for.
  Counted counted;
  for (size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    // Bytes 0x80 to 0xC1 cannot start a character and get length 0, which makes them malformed
    // below.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A sequence cut off by the end of the line is malformed too, and the loop must not read past
    // that end.
    bool whole = length > 0 && at + length <= line.size();
    for (size_t next = 1; whole && next < length; ++next)
      whole = (static_cast<unsigned char>(line[at + next]) & 0xC0) == 0x80;
    counted.valid = counted.valid && whole;
    ++counted.characters;
    counted.width += length == 1 ? room.narrow : room.wide;
    // After a malformed start the count goes on one byte further, so the two bytes E2 80 at a
    // line's end count as two characters of the wide kind and make the line invalid.
    at += whole ? length : 1;
  }
  return counted;
}

// One case: the text in the brace notation of WithQuotes and the exact lines expected from it.
struct Breaking {
  const char* what;
  std::string text;
  std::string lines;
};

// With a space and one more letter it makes exactly 80 characters, the full width; with two
// letters it makes 81.
const std::string kWord78(78, 'w');
// 49 characters up to the last slash and 44 after it. After `Cannot load "`, which takes 13, the
// first line holds 62 characters and the last part no longer fits.
const std::string kLongPath =
    "assets/interface/hd_platforms/common/menus_ms_ss/" + std::string(40, 'p') + ".icd";
/// The path as the game's data names it.
std::string WithBackslashes(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}
// 87 characters without its quotes, so no line holds it whole, and its spaces tempt a breaker that
// does not heed the quotes.
const std::string kPathWithSpaces =
    "/home/ann/My Games/data with spaces/" + std::string(40, 'q') + "/system.rcb";
// One character of two bytes, which shows whether characters or bytes are counted.
const std::string kE = "\xC3\xA9";

// Plain text breaks at spaces, which the line end replaces. A quoted name moves whole to the next
// line if that can hold it: 50 letters, a space and a name of 31 with its quotes make 82. A longer
// one breaks after its slashes, and a part that no line holds is cut at the full width, as in `x
// "/a/` with 74 letters. Control characters and malformed bytes become question marks in quoted
// names alone; in "caf\xE9" the last byte becomes one, and the valid character C2 85 becomes a
// single one, being a control.
const Breaking kCases[] = {
    {"a short text stays as it is", "No map.", "No map."},
    {"an empty text stays empty", "", ""},
    {"exactly 80 characters fit", kWord78 + " x", kWord78 + " x"},
    {"the 81st goes to the next line", kWord78 + " xy", kWord78 + "\nxy"},
    {"a word longer than a line is cut where the line is full", "a " + std::string(90, 'l') + " b",
     "a " + std::string(78, 'l') + "\n" + std::string(12, 'l') + " b"},
    {"a quoted path longer than a line goes on after a slash", "Cannot load {" + kLongPath + "} now.",
     "Cannot load \"assets/interface/hd_platforms/common/menus_ms_ss/\n" + std::string(40, 'p') +
         ".icd\" now."},
    {"a quoted name from data goes on after a backslash",
     "Cannot load {" + WithBackslashes(kLongPath) + "} now.",
     "Cannot load \"assets\\interface\\hd_platforms\\common\\menus_ms_ss\\\n" + std::string(40, 'p') +
         ".icd\" now."},
    {"spaces inside quotes do not break", "In {" + kPathWithSpaces + "}: damaged.",
     "In \"/home/ann/My Games/data with spaces/\n" + std::string(40, 'q') + "/system.rcb\": damaged."},
    {"a quoted path that a line can hold goes whole to the next line",
     std::string(50, 'a') + " {/home/ann/My Games/system.rcb} now",
     std::string(50, 'a') + "\n\"/home/ann/My Games/system.rcb\" now"},
    {"a path of 300 characters keeps to the lines",
     "{Library/Rooms/Shelf_12/Books.txt} was missing from {/tmp/orvane-abcdef/x/Games and Other Things 00/"
     "Games and Other Things 01/Games and Other Things 02/Games and Other Things 03/Games and Other Things "
     "04/"
     "Games and Other Things 05/Games and Other Things 06/Games and Other Things 07/Games and Other Things "
     "08/"
     "Games and Other Things 09/Games and Other Things 10/data}: no books can leave the library.",
     "\"Library/Rooms/Shelf_12/Books.txt\" was missing from \"/tmp/orvane-abcdef/x/\n"
     "Games and Other Things 00/Games and Other Things 01/Games and Other Things 02/\n"
     "Games and Other Things 03/Games and Other Things 04/Games and Other Things 05/\n"
     "Games and Other Things 06/Games and Other Things 07/Games and Other Things 08/\n"
     "Games and Other Things 09/Games and Other Things 10/data\": no books can leave\n"
     "the library."},
    {"a folder's name longer than a line is cut where the line is full",
     "x {/a/" + std::string(90, 'n') + "/b.txt}",
     "x \"/a/" + std::string(74, 'n') + "\n" + std::string(16, 'n') + "/b.txt\""},
    {"a run of slashes and a closing quote stay on the line before",
     "{" + std::string(39, 'a') + "//" + std::string(39, 'b') + "/}",
     "\"" + std::string(39, 'a') + "//\n" + std::string(39, 'b') + "/\""},
    {"a run of mixed slashes stays together",
     "{" + std::string(39, 'a') + "\\/" + std::string(39, 'b') + "\\}",
     "\"" + std::string(39, 'a') + "\\/\n" + std::string(39, 'b') + "\\\""},
    {"an unquoted path is a word like any other",
     "in " + std::string(45, 'u') + "/" + std::string(45, 'v') + " x",
     "in " + std::string(45, 'u') + "/" + std::string(31, 'v') + "\n" + std::string(14, 'v') + " x"},
    {"the text's own line ends stay", "one\ntwo words\n\nthree", "one\ntwo words\n\nthree"},
    {"lines of its own are broken too", "first\n" + kWord78 + " x y", "first\n" + kWord78 + " x\ny"},
    {"a quote character in plain text quotes nothing", "\"open " + kWord78, "\"open\n" + kWord78},
    {"a quote character in a quoted name is a character like any other",
     "{/home/" + std::string(40, 'a') + "/My \"Games/" + std::string(40, 'b') + "} x",
     "\"/home/" + std::string(40, 'a') + "/My \"Games/\n" + std::string(40, 'b') + "\" x"},
    {"a line end in a quoted name shows as a question mark", "{My\nGames/\tdata} x", "\"My?Games/?data\" x"},
    {"a byte of no UTF-8 character in a quoted name shows as a question mark",
     "{caf\xE9 \xC3\xA9\xED\xA0\x80\xF4\x90\x80\x80\xC2\x85}", "\"caf? " + kE + "????????\""},
    {"a character of several bytes counts once", std::string(78, 'e') + " " + kE + kE,
     std::string(78, 'e') + "\n" + kE + kE},
    {"each byte of no UTF-8 character in the text counts as one", std::string(79, 'a') + "\x80\xE2\x80",
     std::string(79, 'a') + "\x80\n\xE2\x80"},
};

TEST(BreakIntoLines, BreaksAtSpacesAndKeepsQuotedNamesWhole) {
  for (const Breaking& breaking : kCases)
    EXPECT_EQ(BreakIntoLines(WithQuotes(breaking.text)), breaking.lines) << breaking.what;
}

TEST(BreakIntoLines, CutsWhatNoLineHoldsBetweenCharacters) {
  std::string name;
  // The letters take two, one and three bytes in turn, so a cut made by bytes would soon fall
  // inside a character.
  for (int letter = 0; letter < 100; ++letter)
    name += letter % 3 == 0 ? kE : letter % 3 == 1 ? "x" : "\xE2\x80\xA6";
  const std::string lines = BreakIntoLines(Message("In ").AddQuoted(name).Add("."));
  for (const std::string& line : Lines(lines)) {
    EXPECT_TRUE(Count(line, {}).valid) << line;
    EXPECT_LE(Count(line, {}).characters, kMessageLineWidth) << line;
  }
  // The text comes back whole without its line ends, so nothing was dropped, not even the space
  // after "In": the breaks fall inside the name.
  std::string joined = lines;
  std::erase(joined, '\n');
  EXPECT_EQ(joined, "In \"" + name + "\".");
}

TEST(BreakIntoLines, KeepsEveryLineWithinTheWidthWhereItsWordsAllow) {
  std::string text;
  // Words of 1 to 13 letters, plain ASCII, so bytes and characters are the same here.
  for (int word = 0; word < 200; ++word) text += std::string(1 + word % 13, 'a' + word % 26) + " ";
  const std::string lines = BreakIntoLines(Message(text));
  size_t longest = 0;
  // The last line has no line end, so the end of the text stands in for it; the next start then
  // lies past the size and ends the loop.
  for (size_t start = 0, end = 0; start <= lines.size(); start = end + 1) {
    end = std::min(lines.find('\n', start), lines.size());
    longest = std::max(longest, end - start);
  }
  EXPECT_LE(longest, kMessageLineWidth);
  // A line ends early only if a space and the next word, 14 characters at most, do not fit. A line
  // broken there therefore has more than 66 characters, and a breaker that wastes room is found
  // out.
  EXPECT_GT(longest, kMessageLineWidth - 14);
}

/// The path's parts between its slashes.
std::vector<std::string> PartsOf(const std::string& path) { return Split(path, '/'); }

TEST(FitIntoLines, ShowsAMissingFileFromAnyFolderWithinTheScreenAndTheLogWhole) {
  const std::string file = "\"" + std::string(Testing::kMissingLibrary) + "\"";
  // The smaller screen makes more of the folders need shortening; both go through the same checks.
  for (const auto& [width, height] : {std::pair{1280, 720}, {640, 360}}) {
    const TextRoom room = MessageBoxRoom(width, height);
    for (const Testing::OddFolder& folder : Testing::OddFolders()) {
      SCOPED_TRACE(std::string(folder.what) + " on " + std::to_string(width) + "x" + std::to_string(height));
      const Message message = Testing::MissingLibraryIn(folder.path);
      const std::string shown = FitIntoLines(message, room);
      const std::vector<std::string> lines = Lines(shown);
      // Three limits hold at once: the number of lines, the characters in a line and its width in
      // pixels. Wide characters can use up the width before the characters run out.
      EXPECT_LE(lines.size(), room.lines);
      for (const std::string& line : lines) {
        const Counted counted = Count(line, room);
        EXPECT_TRUE(counted.valid) << line;
        EXPECT_LE(counted.characters, kMessageLineWidth) << line;
        EXPECT_LE(counted.width, room.lineWidth) << line;
      }
      EXPECT_THAT(lines.front(), testing::StartsWith(file + Testing::kMissingFrom + "\"/tmp/"));
      EXPECT_THAT(lines.back(), testing::EndsWith("library."));

      // Shortened or not, the path keeps its first folder, its last folder and its own name.
      const std::string path(message.QuotedName(1));
      const std::vector<std::string> parts = PartsOf(path);
      std::string unbroken = shown;
      std::erase(unbroken, '\n');
      EXPECT_THAT(unbroken, HasSubstr("\"/" + parts[1] + "/"));
      EXPECT_THAT(unbroken, HasSubstr(parts[parts.size() - 2] + "/" + parts.back() + "\": "));
      // Plain breaking tells whether the message is too tall, and the "…" must appear exactly
      // then, so a message that fits is left whole.
      const bool mustShorten = Lines(BreakIntoLines(message, room)).size() > room.lines;
      EXPECT_EQ(unbroken.find("\xE2\x80\xA6") != std::string::npos, mustShorten);

      // Without a room there is no limit on the lines, so the log must hold the whole path even
      // where the box shortens it.
      std::string logged = BreakIntoLines(message);
      for (const std::string& line : Lines(logged)) EXPECT_LE(Count(line, {}).characters, kMessageLineWidth);
      std::erase(logged, '\n');
      EXPECT_THAT(logged, HasSubstr("\"" + path + "\": "));
    }
  }
}

TEST(FitIntoLines, ShortensTheLongestQuotedPathInItsMiddleOnlyAsFarAsItMust) {
  const std::string path = Testing::DeepFolder(41, 2000);
  const std::vector<std::string> parts = PartsOf(path);
  const Message message = Testing::MissingLibraryIn(path);
  const TextRoom room = MessageBoxRoom(1280, 720);
  std::string shown = FitIntoLines(message, room);
  // Using up all the lines shows that no more of the path was given up than needed.
  EXPECT_EQ(Lines(shown).size(), room.lines);
  std::erase(shown, '\n');
  // The first line ends with the folder's first two parts, each of the next holds one folder, the last of
  // them with "…", and two more lines hold the last folder, its own name and the rest of the sentence.
  std::string kept = "/";
  // parts[0] is empty, before the first slash. With 10 lines, say, the first holds 2 parts and the
  // next 7 hold one each, which makes 9, the same as this loop from 1 to 9; the last two lines
  // hold the rest.
  for (size_t part = 1; part < room.lines; ++part) kept += parts[part] + "/";
  EXPECT_THAT(shown,
              HasSubstr(kept + "\xE2\x80\xA6/" + parts[parts.size() - 2] + "/" + parts.back() + "\":"));
  // The file's own name is not shortened, being the shorter.
  EXPECT_THAT(shown, testing::StartsWith("\"" + std::string(Testing::kMissingLibrary) + "\""));
}

TEST(FitIntoLines, ShortensByCharactersWhatFoldersCannotShortenAndThenCutsTheText) {
  // Each character counts 1 here, so the three lines hold 60 characters together.
  const TextRoom room{.columns = 20, .lineWidth = 20, .lines = 3};
  std::string e30;
  for (int letter = 0; letter < 30; ++letter) e30 += kE;
  // Two bytes for each é: 32 bytes are 16 of them and fill the first line after `In "`; 22 bytes
  // are the other 11, which with "…" and 8 letters b make the 20 of the second.
  const std::string e16 = e30.substr(0, 32), e11 = e30.substr(0, 22);
  // A name without slashes is shortened in its middle. A text without any quoted name has nothing
  // to shorten and is cut at its end, where the "…" takes the place of the 60th character.
  const std::vector<std::pair<Message, std::string>> cases = {
      // Its first 27 and last 26 characters, and "…", fill the three lines.
      {Message("In ").AddQuoted(e30 + std::string(30, 'b')).Add("."),
       "In \"" + e16 + "\n" + e11 + "\xE2\x80\xA6" + std::string(8, 'b') + "\n" + std::string(18, 'b') +
           "\"."},
      {Message(std::string(100, 'z')),
       std::string(20, 'z') + "\n" + std::string(20, 'z') + "\n" + std::string(19, 'z') + "\xE2\x80\xA6"},
  };
  for (const auto& [message, lines] : cases) EXPECT_EQ(FitIntoLines(message, room), lines);
}

using Testing::FolderOf;
using Testing::Letters;

// One character of three bytes, both where a name was shortened and where a text was cut.
const std::string kEllipsis = "\xE2\x80\xA6";

/// A message that no line breaking alone fits into the room, and what its lines show once it is fitted.
struct Fitting {
  const char* what;
  Message message;
  TextRoom room;
  /// How the first line starts and how the last one ends.
  std::string first, last;
  /// Texts that the lines hold once their line ends are taken out.
  std::vector<std::string> shown;
  // How often "…" may appear: either one name was shortened or the end was cut, and not both.
  size_t ellipses = 1;
};

/// Counts the places of `part` in `text`.
size_t Occurrences(const std::string& text, const std::string& part) {
  // The search goes on after each match, so matches do not overlap. The part must not be empty, or
  // the search would stay in one place for good.
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::vector<Fitting> Fittings() {
  // The large box serves the very long names, the small one the long reasons.
  const TextRoom box = MessageBoxRoom(1280, 720), smallBox = MessageBoxRoom(640, 480);
  const std::string frame = Letters(65'535);
  const std::string layout = "assets/interface/hd_platforms/menus_ms/menus_ms.icd";
  // A single middle folder of 65,000 letters holds nearly all the length, so dropping it is enough
  // and the folders before it stay.
  const std::string deepFrame = "Assets\\Datas\\Menus\\" + Letters(65'000) + "\\frame.tga";
  const std::string manyFolders = FolderOf(1, 60'004), longFolder = FolderOf(20, 100'000);
  // Their last folders and own names.
  const std::string lastOfMany = manyFolders.substr(manyFolders.size() - 7);
  const std::string lastOfLong = longFolder.substr(longFolder.size() - 26);
  std::string reason;
  // 300 phrases, far more than the small box holds, so the end is lost whatever happens to the
  // names.
  for (int word = 0; word < 300; ++word) reason += " and then the " + std::to_string(word) + "th thing";
  const std::string folder = FolderOf(11, 300);
  // Where shortening a name lets the message fit, the start and the end of the sentence both
  // remain; otherwise the names stay whole and the text ends with "…". The first name, the file's,
  // is spared while another can give way: in two lines of 40 characters, its folders fill the
  // first line exactly, with the quote and 39 characters. In one line of 20, even `"menus_ms.icd":
  // no "…".` has 23 characters, so the end is cut instead.
  return {
      {"a name of 64 KiB is cut in its middle",
       Message()
           .AddQuoted(layout)
           .Add(" is damaged: its frame ")
           .AddQuoted(frame)
           .Add(" is in no sprite set."),
       box,
       "\"" + layout + "\" is damaged: its frame",
       "\" is in no sprite set.",
       {frame.substr(0, 1000), frame.substr(frame.size() - 1000)}},
      {"a name of 64 KiB in folders parted by backslashes loses its middle folders",
       Message().AddQuoted(layout).Add(" is damaged: its frame ").AddQuoted(deepFrame).Add(" is missing."),
       box,
       "\"" + layout + "\" is damaged: its frame",
       " is missing.",
       {"\"Assets\\Datas\\Menus\\" + kEllipsis + "\\frame.tga\""}},
      {"a working folder of 30,000 folders loses its middle folders",
       Message().AddQuoted("Library.dat").Add(" was not found in ").AddQuoted(manyFolders).Add(": no game."),
       box,
       "\"Library.dat\" was not found in \"/tmp/a/b/c/",
       "/" + kEllipsis + lastOfMany + "\": no game.",
       {manyFolders.substr(0, 2000)}},
      {"a working folder of 100,000 bytes loses its middle folders",
       Message().AddQuoted("Library.dat").Add(" was not found in ").AddQuoted(longFolder).Add(": no game."),
       box,
       "\"Library.dat\" was not found in \"/tmp/aaaa",
       "/" + kEllipsis + lastOfLong + "\": no game.",
       {longFolder.substr(0, 1500)}},
      {"a reason too long for the screen keeps the file's name and loses its end",
       Message().AddQuoted(layout).Add(" is damaged:" + reason + "."),
       smallBox,
       "\"" + layout + "\" is damaged: and then the",
       kEllipsis,
       {}},
      {"a reason too long for the screen keeps a long folder whole too",
       Message().AddQuoted("Library.dat").Add(" was not found in ").AddQuoted(folder).Add(":" + reason),
       smallBox,
       "\"Library.dat\" was not found in \"/tmp/",
       kEllipsis,
       {"\"" + folder + "\":"}},
      {"a file's own name stays whole when the other names do not make room enough",
       Message().AddQuoted("menus_ms.icd").Add(": no ").AddQuoted(Letters(300)).Add("."),
       {.columns = 20, .lineWidth = 20, .lines = 1},
       "\"menus_ms.icd\": no",
       kEllipsis,
       {}},
      {"a file keeps its own name while the other names make room",
       Message().AddQuoted(layout).Add(": no ").AddQuoted(Letters(300)).Add("."),
       {.columns = 40, .lineWidth = 40, .lines = 2},
       "\"assets/interface/hd_platforms/menus_ms/",
       "\".",
       {"\"" + layout + "\":"}},
  };
}

TEST(FitIntoLines, FitsLongNamesAndKeepsTheFilesNameOtherwiseCutsTheEnd) {
  for (const Fitting& fitting : Fittings()) {
    SCOPED_TRACE(fitting.what);
    // A message that fits by breaking alone would leave the shortening untested, so such a case
    // stops the test.
    ASSERT_GT(Lines(BreakIntoLines(fitting.message, fitting.room)).size(), fitting.room.lines);
    const std::string shown = FitIntoLines(fitting.message, fitting.room);
    const std::vector<std::string> lines = Lines(shown);
    EXPECT_LE(lines.size(), fitting.room.lines);
    for (const std::string& line : lines) {
      const Counted counted = Count(line, fitting.room);
      EXPECT_TRUE(counted.valid) << line;
      EXPECT_LE(counted.characters, fitting.room.columns) << line;
      EXPECT_LE(counted.width, fitting.room.lineWidth) << line;
    }
    // Names break after slashes or between characters, where nothing is dropped, so removing the
    // line ends makes them whole for the search.
    std::string unbroken = shown;
    std::erase(unbroken, '\n');
    EXPECT_THAT(lines.front(), testing::StartsWith(fitting.first)) << shown;
    EXPECT_THAT(lines.back(), testing::EndsWith(fitting.last)) << shown;
    for (const std::string& part : fitting.shown) EXPECT_THAT(unbroken, HasSubstr(part));
    EXPECT_EQ(Occurrences(shown, kEllipsis), fitting.ellipses) << shown;
  }
}

/// Checks that every line keeps to the room and is well-formed UTF-8, and that the lines are no more than
/// the room holds.
void ExpectWithinTheRoom(const std::string& shown, const TextRoom& room) {
  // Width is checked apart from the character count because a room may give wide and narrow
  // characters different widths.
  const std::vector<std::string> lines = Lines(shown);
  EXPECT_LE(lines.size(), room.lines) << shown;
  for (const std::string& line : lines) {
    const Counted counted = Count(line, room);
    EXPECT_TRUE(counted.valid) << line;
    EXPECT_LE(counted.characters, room.columns) << line;
    EXPECT_LE(counted.width, room.lineWidth) << line;
  }
}

TEST(FitIntoLines, ShortensANameWhereverAShorterFormLetsTheMessageFitAndCutsOnlyWhereNoneDoes) {
  // Whole, the message below takes 33 characters; with "…" for its middle folder it takes 23 and
  // fits.
  const TextRoom line29{.columns = 29, .lineWidth = 29, .lines = 1};
  // The same message does not fit here even with 23 characters, so it keeps its first 19 as they
  // were and ends with "…".
  const TextRoom line20{.columns = 20, .lineWidth = 20, .lines = 1};
  // Cases where trying just one way to shorten would go wrong. With 31 columns, the two shortest
  // names take 15 and 11 characters and the rest 5, which fills the line exactly. In the room with
  // widths 2 and 3, the second line ends after 17 characters of 18: sixteen narrow and one wide
  // take 35 of 36, and another letter would take 37.
  const struct {
    const char* what;
    std::string text;
    TextRoom room;
    std::string lines;
  } cases[] = {
      {"the folders' last form fits though the characters' last does not",
       "xxx {a/bbbbbbbbbbb/ccccccccc} end", line29, "xxx \"a/" + kEllipsis + "/ccccccccc\" end"},
      {"so too in a name from data", "xxx {a\\bbbbbbbbbbb\\ccccccccc} end", line29,
       "xxx \"a\\" + kEllipsis + "\\ccccccccc\" end"},
      {"a name that cannot let the message fit alone takes its shortest form, which lets the next one",
       "x {a/bbbbbbbbbbbbbbbbbbbb/ccccccccc} {d/eeeeeeeeeeeeeee/fffff} y",
       {.columns = 31, .lineWidth = 31, .lines = 1},
       "x \"a/" + kEllipsis + "/ccccccccc\" \"d/" + kEllipsis + "/fffff\" y"},
      // Its shortest form, "ü/…/mmümmmm", fits a line and so starts one, which leaves the message a line too
      // long; the form that keeps its last folder goes on from the first line.
      {"a name fits in a form that needs fewer lines than its shortest",
       ". .{ü/ümmümmmm/ümmmmmmm/mmmm/m/mmümmmm}in : " + std::string(23, 'w') + " library : thenot",
       {.columns = 18, .lineWidth = 36, .narrow = 2, .wide = 3, .lines = 4},
       ". .\"ü/" + kEllipsis + "/m/\nmmümmmm\"in : wwww\n" + std::string(18, 'w') + "\nw library : thenot"},
      {"a line narrower than any character holds one character",
       ": {abcdefgh}",
       {.columns = 13, .lineWidth = 1, .narrow = 2, .wide = 1, .lines = 5},
       ":\n\"\na\n" + kEllipsis + "\n\""},
      // At its shortest, "/home/…/name34.dat", the first name ends the first line and leaves the second too
      // little room; in its last form, which keeps its own name twice over, it goes on to the next line.
      {"where the shortest forms let no message fit, the last forms may",
       "library {/home/ann/ajjdbidheehfbbc/if/name34.dat}{_.d αα q}. a was\n was "
       "{/home/ann/e/ggjhehh/cej/g/name98.dat}",
       {.columns = 37, .lineWidth = 37, .narrow = 1, .wide = 3, .lines = 3},
       "library \"/home/ann/a" + kEllipsis + "/\nname34.dat\"\"_.d αα q\". a was\nwas \"/home/ann/e/" +
           kEllipsis + "/g/name98.dat\""},
      {"no form fits", "xxx {a/bbbbbbbbbbb/ccccccccc} end", line20, "xxx \"a/bbbbbbbbbbb/" + kEllipsis},
      // Shortened, the first name takes a line fewer: the second name's lines are counted from there.
      {"no form fits, after a name shortened has moved the words after it",
       "was {a/bbbbbbbbbbbbb/c}the {m}the: :", line20, "was \"a/" + kEllipsis},
  };
  for (const auto& [what, text, room, lines] : cases) {
    const std::string shown = FitIntoLines(WithQuotes(text), room);
    EXPECT_EQ(shown, lines) << what;
    // A line holds one character even where it is too narrow for it.
    if (room.lineWidth >= std::max(room.narrow, room.wide)) ExpectWithinTheRoom(shown, room);
  }
}

// Tries 7 depths, 3 name lengths and 11 reason lengths, 231 messages in all, around the point
// where the box is just full. Whether shorter names could save a message is worked out separately
// each time, and the result must agree.
TEST(FitIntoLines, KeepsTheWholeReasonOfAFileMissingFromADeepFolderWheneverShorterNamesLetItFit) {
  const TextRoom room = MessageBoxRoom(640, 480);
  const std::string file = "Assets/Datas/Objects/Library.dat";
  std::string words;
  // Numbered words make the reason uneven, so its lines do not all break alike. It is made once,
  // long enough for the longest reason, and cut to length below.
  for (int word = 0; words.size() < 1400; ++word) words += "and then thing " + std::to_string(word) + " ";
  size_t fitting = 0;
  for (size_t folders = 2; folders <= 38; folders += 6) {
    for (size_t length = 30; length <= 62; length += 16) {
      for (size_t reasonLength = 1200; reasonLength <= 1400; reasonLength += 20) {
        std::string folder = "/home/ann";
        for (size_t index = 0; index < folders; ++index)
          folder += "/" + std::string(length, static_cast<char>('a' + index % 26));
        const std::string ownName = std::string(length, 'n') + ".dat";
        const std::string reason = words.substr(0, reasonLength) + ".";
        // Builds the same sentence around any two names, so the shortest form and the real message
        // differ in nothing else.
        const auto missing = [&](const std::string& in, const std::string& path) {
          return Message().AddQuoted(in).Add(" was not found in ").AddQuoted(path).Add(": " + reason);
        };
        SCOPED_TRACE(std::to_string(folders) + " folders of " + std::to_string(length) + ", a reason of " +
                     std::to_string(reasonLength));
        // The message with both names as short as they go, as a reader would shorten them.
        const Message shortest =
            missing("Assets/" + kEllipsis + "/Library.dat", "/home/" + kEllipsis + "/" + ownName);
        // The yardstick uses plain breaking on names shortened by hand, so it does not depend on
        // FitIntoLines.
        const bool canFit = Lines(BreakIntoLines(shortest, room)).size() <= room.lines;
        fitting += canFit ? 1 : 0;
        const Message message = missing(file, folder + "/" + ownName);
        const std::string shown = FitIntoLines(message, room);
        ExpectWithinTheRoom(shown, room);
        // Lines break at the reason's spaces and after the path's slashes.
        std::string spaced = shown, unbroken = shown;
        // At a space the line end has replaced the space and must be turned back into one; after a
        // slash nothing was replaced and the line end is just removed. Neither copy suits both the
        // reason and the path.
        std::ranges::replace(spaced, '\n', ' ');
        std::erase(unbroken, '\n');
        // When room can be made, the reason must survive to its last word, and the path must still
        // end in its own name.
        if (canFit) {
          EXPECT_THAT(spaced, testing::EndsWith("\": " + reason)) << shown;
          EXPECT_THAT(unbroken, HasSubstr("/" + ownName + "\":"));
        } else {
          // Its names whole, it loses its end.
          ASSERT_THAT(shown, testing::EndsWith(kEllipsis));
          // The "…" is 3 bytes long. What stands before it must be the start of the plainly broken
          // message, line ends included, which shows that no name was shortened in vain.
          EXPECT_THAT(BreakIntoLines(message, room), testing::StartsWith(shown.substr(0, shown.size() - 3)));
        }
      }
    }
  }
  // At least 201 of the 231 messages must be able to fit, or the stricter branch above would
  // hardly be tried.
  EXPECT_GT(fitting, 200u);
}

}  // namespace
}  // namespace Host
