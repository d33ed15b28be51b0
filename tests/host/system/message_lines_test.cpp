#include "host/system/message_lines.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/system/message.h"
#include "host/system/message_box.h"
#include "tests/host/system/odd_folders.h"

namespace Host {
namespace {

using testing::HasSubstr;

/// The text with each name between braces quoted: "In {a b}." says In "a b".
Message WithQuotes(std::string_view text) {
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
  Counted counted;
  for (size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    bool whole = length > 0 && at + length <= line.size();
    for (size_t next = 1; whole && next < length; ++next)
      whole = (static_cast<unsigned char>(line[at + next]) & 0xC0) == 0x80;
    counted.valid = counted.valid && whole;
    ++counted.characters;
    counted.width += length == 1 ? room.narrow : room.wide;
    at += whole ? length : 1;
  }
  return counted;
}

struct Breaking {
  const char* what;
  std::string text;
  std::string lines;
};

const std::string kWord78(78, 'w');
const std::string kLongPath =
    "assets/interface/hd_platforms/common/menus_ms_ss/" + std::string(40, 'p') + ".icd";
const std::string kPathWithSpaces =
    "/home/ann/My Games/data with spaces/" + std::string(40, 'q') + "/system.rcb";
const std::string kE = "\xC3\xA9";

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
    {"spaces inside quotes do not break", "In {" + kPathWithSpaces + "}: damaged.",
     "In \"/home/ann/My Games/data with spaces/\n" + std::string(40, 'q') + "/system.rcb\": damaged."},
    {"a quoted path that a line can hold goes whole to the next line",
     std::string(50, 'a') + " {/home/ann/My Games/system.rcb} now",
     std::string(50, 'a') + "\n\"/home/ann/My Games/system.rcb\" now"},
    {"a path of 300 characters keeps to the lines",
     "{Assets/Datas/Objects/Library.dat} was not found in {/tmp/orvane-abcdef/x/Games and Other Things 00/"
     "Games and Other Things 01/Games and Other Things 02/Games and Other Things 03/Games and Other Things "
     "04/"
     "Games and Other Things 05/Games and Other Things 06/Games and Other Things 07/Games and Other Things "
     "08/"
     "Games and Other Things 09/Games and Other Things 10/data}: cannot load the object library.",
     "\"Assets/Datas/Objects/Library.dat\" was not found in \"/tmp/orvane-abcdef/x/\n"
     "Games and Other Things 00/Games and Other Things 01/Games and Other Things 02/\n"
     "Games and Other Things 03/Games and Other Things 04/Games and Other Things 05/\n"
     "Games and Other Things 06/Games and Other Things 07/Games and Other Things 08/\n"
     "Games and Other Things 09/Games and Other Things 10/data\": cannot load the\n"
     "object library."},
    {"a folder's name longer than a line is cut where the line is full",
     "x {/a/" + std::string(90, 'n') + "/b.txt}",
     "x \"/a/" + std::string(74, 'n') + "\n" + std::string(16, 'n') + "/b.txt\""},
    {"a run of slashes and a closing quote stay on the line before",
     "{" + std::string(39, 'a') + "//" + std::string(39, 'b') + "/}",
     "\"" + std::string(39, 'a') + "//\n" + std::string(39, 'b') + "/\""},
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
};

TEST(BreakIntoLines, BreaksAtSpacesAndKeepsQuotedNamesWhole) {
  for (const Breaking& breaking : kCases)
    EXPECT_EQ(BreakIntoLines(WithQuotes(breaking.text)), breaking.lines) << breaking.what;
}

TEST(BreakIntoLines, CutsWhatNoLineHoldsBetweenCharacters) {
  std::string name;
  for (int letter = 0; letter < 100; ++letter)
    name += letter % 3 == 0 ? kE : letter % 3 == 1 ? "x" : "\xE2\x80\xA6";
  const std::string lines = BreakIntoLines(Message("In ").AddQuoted(name).Add("."));
  for (const std::string& line : Lines(lines)) {
    EXPECT_TRUE(Count(line, {}).valid) << line;
    EXPECT_LE(Count(line, {}).characters, kMessageLineWidth) << line;
  }
  std::string joined = lines;
  std::erase(joined, '\n');
  EXPECT_EQ(joined, "In \"" + name + "\".");
}

TEST(BreakIntoLines, KeepsEveryLineWithinTheWidthWhereItsWordsAllow) {
  std::string text;
  for (int word = 0; word < 200; ++word) text += std::string(1 + word % 13, 'a' + word % 26) + " ";
  const std::string lines = BreakIntoLines(Message(text));
  size_t longest = 0;
  for (size_t start = 0, end = 0; start <= lines.size(); start = end + 1) {
    end = std::min(lines.find('\n', start), lines.size());
    longest = std::max(longest, end - start);
  }
  EXPECT_LE(longest, kMessageLineWidth);
  EXPECT_GT(longest, kMessageLineWidth - 14);
}

/// The path's parts between its slashes.
std::vector<std::string> PartsOf(const std::string& path) { return Split(path, '/'); }

TEST(FitIntoLines, ShowsAMissingFileFromAnyFolderWithinTheScreenAndTheLogWhole) {
  const std::string file = "\"" + std::string(Testing::kMissingLibrary) + "\"";
  for (const auto& [width, height] : {std::pair{1280, 720}, {640, 360}}) {
    const TextRoom room = MessageBoxRoom(width, height);
    for (const Testing::OddFolder& folder : Testing::OddFolders()) {
      SCOPED_TRACE(std::string(folder.what) + " on " + std::to_string(width) + "x" + std::to_string(height));
      const Message message = Testing::MissingLibraryIn(folder.path);
      const std::string shown = FitIntoLines(message, room);
      const std::vector<std::string> lines = Lines(shown);
      EXPECT_LE(lines.size(), room.lines);
      for (const std::string& line : lines) {
        const Counted counted = Count(line, room);
        EXPECT_TRUE(counted.valid) << line;
        EXPECT_LE(counted.characters, kMessageLineWidth) << line;
        EXPECT_LE(counted.width, room.lineWidth) << line;
      }
      EXPECT_THAT(lines.front(), testing::StartsWith(file + " was not found in \"/tmp/"));
      EXPECT_THAT(lines.back(), testing::EndsWith("library."));

      // Shortened or not, the path keeps its first folder, its last folder and its own name.
      const std::string path(message.QuotedName(1));
      const std::vector<std::string> parts = PartsOf(path);
      std::string unbroken = shown;
      std::erase(unbroken, '\n');
      EXPECT_THAT(unbroken, HasSubstr("\"/" + parts[1] + "/"));
      EXPECT_THAT(unbroken, HasSubstr(parts[parts.size() - 2] + "/" + parts.back() + "\": "));
      const bool mustShorten = Lines(BreakIntoLines(message, room)).size() > room.lines;
      EXPECT_EQ(unbroken.find("\xE2\x80\xA6") != std::string::npos, mustShorten);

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
  EXPECT_EQ(Lines(shown).size(), room.lines);
  std::erase(shown, '\n');
  // The first line ends with the folder's first two parts, each of the next holds one folder, the last of
  // them with "…", and two more lines hold the last folder, its own name and the rest of the sentence.
  std::string kept = "/";
  for (size_t part = 1; part < room.lines; ++part) kept += parts[part] + "/";
  EXPECT_THAT(shown,
              HasSubstr(kept + "\xE2\x80\xA6/" + parts[parts.size() - 2] + "/" + parts.back() + "\":"));
  // "Assets/Datas/…" is not shortened, being the shorter.
  EXPECT_THAT(shown, testing::StartsWith("\"Assets/Datas/Objects/Library.dat\""));
}

TEST(FitIntoLines, ShortensByCharactersWhatFoldersCannotShortenAndThenCutsTheText) {
  const TextRoom room{.columns = 20, .lineWidth = 20, .lines = 3};
  std::string e30;
  for (int letter = 0; letter < 30; ++letter) e30 += kE;
  const std::string e16 = e30.substr(0, 32), e11 = e30.substr(0, 22);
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

}  // namespace
}  // namespace Host
