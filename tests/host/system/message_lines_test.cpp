#include "host/system/message_lines.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Host {
namespace {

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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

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

}  // namespace
}  // namespace Host
