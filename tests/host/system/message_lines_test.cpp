#include "host/system/message_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Host {
namespace {

struct Breaking {
  const char* what;
  std::string text;
  std::string lines;
};

const std::string kWord78(78, 'w');
const std::string kLongPath =
    "\"assets/interface/hd_platforms/common/menus_ms_ss/" + std::string(40, 'p') + ".icd\"";
const std::string kPathWithSpaces =
    "\"/home/ann/My Games/data with spaces/" + std::string(40, 'q') + "/system.rcb\"";

const Breaking kCases[] = {
    {"a short text stays as it is", "No map.", "No map."},
    {"an empty text stays empty", "", ""},
    {"exactly 80 characters fit", kWord78 + " x", kWord78 + " x"},
    {"the 81st goes to the next line", kWord78 + " xy", kWord78 + "\nxy"},
    {"a word longer than a line stands alone", "a " + std::string(90, 'l') + " b",
     "a\n" + std::string(90, 'l') + "\nb"},
    {"a quoted path longer than a line goes on after a slash", "Cannot load " + kLongPath + " now.",
     "Cannot load \"assets/interface/hd_platforms/common/menus_ms_ss/\n" + std::string(40, 'p') +
         ".icd\" now."},
    {"spaces inside quotes do not break", "In " + kPathWithSpaces + ": damaged.",
     "In \"/home/ann/My Games/data with spaces/\n" + std::string(40, 'q') + "/system.rcb\": damaged."},
    {"a quoted path that a line can hold goes whole to the next line",
     std::string(50, 'a') + " \"/home/ann/My Games/system.rcb\" now",
     std::string(50, 'a') + "\n\"/home/ann/My Games/system.rcb\" now"},
    {"a path of 300 characters keeps to the lines",
     "\"Assets/Datas/Objects/Library.dat\" was not found in \"/tmp/orvane-abcdef/x/Games and Other Things 00/"
     "Games and Other Things 01/Games and Other Things 02/Games and Other Things 03/Games and Other Things "
     "04/"
     "Games and Other Things 05/Games and Other Things 06/Games and Other Things 07/Games and Other Things "
     "08/"
     "Games and Other Things 09/Games and Other Things 10/data\": cannot load the object library.",
     "\"Assets/Datas/Objects/Library.dat\" was not found in \"/tmp/orvane-abcdef/x/\n"
     "Games and Other Things 00/Games and Other Things 01/Games and Other Things 02/\n"
     "Games and Other Things 03/Games and Other Things 04/Games and Other Things 05/\n"
     "Games and Other Things 06/Games and Other Things 07/Games and Other Things 08/\n"
     "Games and Other Things 09/Games and Other Things 10/data\": cannot load the\n"
     "object library."},
    {"a folder's name longer than a line stays whole", "x \"/a/" + std::string(90, 'n') + "/b.txt\"",
     "x \"/a/\n" + std::string(90, 'n') + "/\nb.txt\""},
    {"a run of slashes and a closing quote stay on the line before",
     "\"" + std::string(39, 'a') + "//" + std::string(39, 'b') + "/\"",
     "\"" + std::string(39, 'a') + "//\n" + std::string(39, 'b') + "/\""},
    {"an unquoted path longer than a line stands alone",
     "in " + std::string(45, 'u') + "/" + std::string(45, 'v') + " x",
     "in\n" + std::string(45, 'u') + "/" + std::string(45, 'v') + "\nx"},
    {"the text's own line ends stay", "one\ntwo words\n\nthree", "one\ntwo words\n\nthree"},
    {"lines of its own are broken too", "first\n" + kWord78 + " x y", "first\n" + kWord78 + " x\ny"},
    {"a quote that nothing closes quotes nothing", "\"open " + kWord78, "\"open\n" + kWord78},
    {"a character of several bytes counts once", std::string(78, 'e') + " \xC3\xA9\xC3\xA9",
     std::string(78, 'e') + "\n\xC3\xA9\xC3\xA9"},
};

TEST(BreakIntoLines, BreaksAtSpacesAndKeepsQuotedNamesWhole) {
  for (const Breaking& breaking : kCases)
    EXPECT_EQ(BreakIntoLines(breaking.text), breaking.lines) << breaking.what;
}

TEST(BreakIntoLines, KeepsEveryLineWithinTheWidthWhereItsWordsAllow) {
  std::string text;
  for (int word = 0; word < 200; ++word) text += std::string(1 + word % 13, 'a' + word % 26) + " ";
  const std::string lines = BreakIntoLines(text);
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
