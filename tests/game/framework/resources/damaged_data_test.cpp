// The game on a data folder of which one file of the interface is damaged: it either stops with the fatal
// error that names the file, or shows its pages as they are meant to be seen, never a screen without them.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "authoring/byte_writer.h"
#include "authoring/layout_writer.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/text/text_banks.h"
#include "tests/support/log_capture.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pages.h"

namespace {

namespace fs = std::filesystem;
using Testing::TestGame;

constexpr int kPagesDrawn = 0;
constexpr int kPageMissing = 3;

enum class Damage { CutInHalf, Flipped };

struct DamagedFile {
  /// Relative to the data folder, as it is there.
  std::string path;
  Damage damage;
};

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// Flipping inverts the middle byte of every eighth of the file, or of every byte of a smaller one.
Authoring::Bytes Damaged(Authoring::Bytes bytes, Damage damage) {
  if (damage == Damage::CutInHalf) {
    bytes.resize(bytes.size() / 2);
  } else {
    std::vector<size_t> flipped;
    for (size_t eighth = 0; eighth < 8; ++eighth) flipped.push_back((2 * eighth + 1) * bytes.size() / 16);
    const auto [repeats, end] = std::ranges::unique(flipped);
    flipped.erase(repeats, end);
    for (const size_t at : flipped) bytes[at] ^= 0xFF;
  }
  return bytes;
}

/// The language whose texts lie in the folder of that text bank.
LanguageId LanguageOf(const std::string& bank) {
  for (const LanguageId language : kSupportedLanguages) {
    const std::string folder = Lower(TextBankPath(language, TextBank::Common)).substr(0, 8);
    if (bank.starts_with(folder)) return language;
  }
  return LanguageId::ENG;
}

bool IsEnglishBank(const std::string& path) { return path.starts_with("text/ee/"); }

/// The layouts, the interface's picture packages and the text banks of the generated data folder.
std::vector<DamagedFile> InterfaceFiles() {
  const fs::path data = Testing::BuildPath("data");
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    const std::string path = entry.path().lexically_relative(data).string();
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (path.starts_with("assets/interface/") || path.starts_with("text/")) &&
        (extension == ".icd" || extension == ".rcb" || extension == ".bin"))
      paths.push_back(path);
  }
  std::ranges::sort(paths);
  std::vector<DamagedFile> files;
  for (const std::string& path : paths) {
    for (const Damage damage : {Damage::CutInHalf, Damage::Flipped}) files.push_back({path, damage});
  }
  return files;
}

/// What the title page, then the first level's HUD, showed.
struct Sights {
  Testing::PageSight title;
  Testing::PageSight hud;

  bool operator==(const Sights& other) const {
    return title.pictures == other.title.pictures && title.texts == other.title.texts &&
           hud.pictures == other.hud.pictures && hud.texts == other.hud.texts;
  }
};

void PrintTo(const Sights& sights, std::ostream* out) {
  *out << "title " << sights.title.pictures << " pictures, " << sights.title.texts << " texts; HUD "
       << sights.hud.pictures << " pictures, " << sights.hud.texts << " texts";
}

/// Written to the log by the process that played.
constexpr const char* kSightsLine = "Sights: %d %d %d %d\n";

Sights PlayToTheHud(TestGame& game) {
  Sights sights;
  game.RunToMenus();
  sights.title = Testing::SightOf(PageName::kTitle);
  game.StartLevel(0, 0);
  game.WaitForFade();
  sights.hud = Testing::SightOf(PageName::kHud);
  return sights;
}

/// Whether the title page shows both pictures and words, and the HUD pictures.
bool ShowsItsPages(const Sights& sights) {
  return sights.title.pictures > 0 && sights.title.texts > 0 && sights.hud.pictures > 0;
}

struct Outcome {
  int status = -1;
  std::string log;
  Sights sights;
};

/// Plays with `bytes` in place of the file at `path`, in a process of its own since a fatal error ends the
/// process, with its log in a file.
Outcome Play(const std::string& path, const Authoring::Bytes& bytes) {
  const Testing::TempFolder logs;
  const std::string logPath = logs.Path("log");
  const pid_t child = fork();
  if (child == 0) {
    dup2(open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    TestGame game;
    game.WriteProfile({.options = {.language = LanguageOf(path)}, .progress = {}});
    game.Overlay().Write(path, bytes);
    const Sights sights = PlayToTheHud(game);
    std::fprintf(stderr, kSightsLine, sights.title.pictures, sights.title.texts, sights.hud.pictures,
                 sights.hud.texts);
    std::fflush(stderr);
    _exit(ShowsItsPages(sights) ? kPagesDrawn : kPageMissing);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Authoring::LoadTextFile(logPath), {}};
  if (const size_t line = outcome.log.rfind("Sights: "); line != std::string::npos) {
    Sights& sights = outcome.sights;
    std::sscanf(outcome.log.c_str() + line, kSightsLine, &sights.title.pictures, &sights.title.texts,
                &sights.hud.pictures, &sights.hud.texts);
  }
  return outcome;
}

Authoring::Bytes IntactBytes(const std::string& path) {
  return Authoring::LoadFile(Testing::BuildPath("data/" + path));
}

Outcome Play(const DamagedFile& file) {
  return Play(file.path, Damaged(IntactBytes(file.path), file.damage));
}

void PrintTo(const DamagedFile& file, std::ostream* out) {
  *out << file.path << (file.damage == Damage::CutInHalf ? " cut in half" : " with bytes flipped");
}

class DamagedInterfaceFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedInterfaceFile, StopsTheGameNamingItOrLeavesItsPagesWhole) {
  const DamagedFile& file = GetParam();
  const Outcome outcome = Play(file);
  if (outcome.status == kPagesDrawn) return;
  const bool ofAnotherLanguage = file.path.starts_with("text/") && !IsEnglishBank(file.path);
  EXPECT_FALSE(ofAnotherLanguage) << "the English bank has to stand in for it\n" << outcome.log;
  EXPECT_EQ(outcome.status, EXIT_FAILURE) << "the game went on without its pages\n" << outcome.log;
  const std::string name = fs::path(file.path).filename().string();
  EXPECT_THAT(Lower(outcome.log), testing::ContainsRegex("fatal error: .*" + name)) << outcome.log;
}

// Refused banks of another language are logged, and the English ones take their place.
TEST(DamagedTextBank, OfAnotherLanguageIsLoggedAndTheEnglishOneStandsIn) {
  const Outcome outcome = Play({"text/ge/common.bin", Damage::CutInHalf});
  EXPECT_EQ(outcome.status, kPagesDrawn) << outcome.log;
  EXPECT_THAT(outcome.log, testing::HasSubstr("The English Text/EE/COMMON.bin stands in for the damaged"));
}

// The last bytes of a data file close its document; a file that ends before them has lost nothing that the
// game reads, and is played, but it was cut short and may be damaged in other ways.
TEST(DamagedDataFile, ThatLacksItsClosingMarkerIsLoggedAndPlayed) {
  const std::vector<std::string> files = {"assets/config/config.dat", "assets/datas/objects/library.dat",
                                          "assets/datas/levels/world1/level1.dat"};
  for (const std::string& path : files) {
    for (const size_t cut : {size_t{1}, size_t{3}}) {
      SCOPED_TRACE(path + " less " + std::to_string(cut));
      TestGame game;
      Authoring::Bytes bytes = Authoring::LoadFile(Testing::BuildPath("data/" + path));
      bytes.resize(bytes.size() - cut);
      game.Overlay().Write(path, bytes);
      const Testing::LogCapture log;
      game.StartLevel(0, 0);
      game.WaitForFade();
      EXPECT_GT(Testing::SightOf(PageName::kHud).pictures, 0);
      EXPECT_THAT(Lower(log.Text()), testing::HasSubstr(path + " lacks the marker that closes it"));
      EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("stands in")));
    }
  }
}

const std::string kHudSprites = "assets/interface/hd_platforms/common/hud_ms_ss/hud_ms_ss.icd";
const std::string kMenuSprites = "assets/interface/hd_platforms/common/menus_ms_ss/menus_ms_ss.icd";
const std::string kHudLayout = "assets/interface/hd_platforms/hud_ms/hud_ms.icd";

struct ByteChange {
  std::string path;
  size_t at = 0;
  uint8_t mask = 0;
};

Outcome Play(const ByteChange& change) {
  Authoring::Bytes bytes = IntactBytes(change.path);
  bytes.at(change.at) ^= change.mask;
  return Play(change.path, bytes);
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

/// A fatal error comes broken into lines at its spaces.
std::string OnOneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// A sprite set's record that reads as one of another type, or names another set of the package, leaves
// pages whose frames no set holds.
TEST(DamagedSpriteSetRecord, StopsTheGameNamingAFrameThatNoSetHoldsAndTheFile) {
  const ByteChange changes[] = {{kHudSprites, 0, 0xFF},  {kHudSprites, 1, 0xFF},  {kHudSprites, 21, 0xFF},
                                {kHudSprites, 22, 0xFF}, {kHudSprites, 15, 0x01}, {kHudSprites, 36, 0x01},
                                {kMenuSprites, 0, 0x01}, {kMenuSprites, 17, 0x01}};
  for (const ByteChange& change : changes) {
    SCOPED_TRACE(change.path + " at " + std::to_string(change.at));
    const Outcome outcome = Play(change);
    EXPECT_EQ(outcome.status, EXIT_FAILURE) << outcome.log;
    EXPECT_THAT(
        OnOneLine(outcome.log),
        testing::ContainsRegex("Fatal Error: \"[^:]*" + FileName(change.path) +
                               "\"[^:]* is damaged: the frame \"[^\"]+\", which the page \"[a-z_]+\" of "
                               "\"[^\"]+\" shows, is in none of the sprite sets that (it|they) name. "
                               "Cannot load the interface's pictures."))
        << outcome.log;
  }
}

/// One change to each byte of a stretch of the file, which is short enough to run beside the others.
struct EveryByte {
  static constexpr size_t kStretch = 24;

  std::string path;
  uint8_t mask = 0;
  size_t first = 0;
};

/// The lowest bit is enough: it turns the type of a sprite set's record into 0 or 0x0101, and names another
/// set of the package where a digit tells them apart. Other changes to a text name a set that is not there.
std::vector<EveryByte> SpriteSetLayoutBytes() {
  std::vector<EveryByte> stretches;
  for (const std::string& path : {kHudSprites, kMenuSprites}) {
    for (size_t first = 0; first < IntactBytes(path).size(); first += EveryByte::kStretch)
      stretches.push_back({path, 0x01, first});
  }
  return stretches;
}

void PrintTo(const EveryByte& stretch, std::ostream* out) {
  *out << stretch.path << " from byte " << stretch.first << ", each XOR " << int{stretch.mask};
}

class DamagedSpriteSetLayout : public testing::TestWithParam<EveryByte> {};

TEST_P(DamagedSpriteSetLayout, AnyByteChangedStopsTheGameNamingItOrChangesNothingOnScreen) {
  const auto& [path, mask, first] = GetParam();
  const Outcome intact = Play(path, IntactBytes(path));
  ASSERT_EQ(intact.status, kPagesDrawn) << intact.log;
  const size_t end = std::min(first + EveryByte::kStretch, IntactBytes(path).size());
  for (size_t at = first; at < end; ++at) {
    SCOPED_TRACE("byte " + std::to_string(at));
    const Outcome outcome = Play({path, at, mask});
    if (outcome.status == kPagesDrawn) {
      EXPECT_EQ(outcome.sights, intact.sights) << "the game went on with other pictures\n" << outcome.log;
    } else {
      EXPECT_EQ(outcome.status, EXIT_FAILURE) << outcome.log;
      EXPECT_THAT(Lower(outcome.log), testing::ContainsRegex("fatal error: .*" + FileName(path)))
          << outcome.log;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedSpriteSetLayout, testing::ValuesIn(SpriteSetLayoutBytes()),
                         [](const auto& info) {
                           return fs::path(info.param.path).stem().string() + "_xor_" +
                                  std::to_string(info.param.mask) + "_from_" +
                                  std::to_string(info.param.first);
                         });

TEST(LayoutWithoutARequiredItem, StopsTheGameNamingThePageTheItemAndTheFile) {
  LayoutDescription layout = DecodeLayout(IntactBytes(kHudLayout), kHudLayout).value();
  const auto hud = std::ranges::find(layout.sections, PageName::kHud, &LayoutSection::name);
  ASSERT_NE(hud, layout.sections.end());
  const auto help = std::ranges::find(hud->items, "BUTTON_HELP", &LayoutItem::name);
  ASSERT_NE(help, hud->items.end());
  help->name = "BUTTON_HELPS";
  const Outcome outcome = Play(kHudLayout, Authoring::WriteLayout(layout));
  EXPECT_EQ(outcome.status, EXIT_FAILURE);
  EXPECT_THAT(OnOneLine(outcome.log),
              testing::HasSubstr("Fatal Error: \"" + kHudLayout +
                                 "\" is damaged: in the layout of the page \"hud_ms_hud_main\", the item "
                                 "\"BUTTON_HELP\" inside \"CONTAINER_PAUSE\" is missing. Cannot show the "
                                 "interface's pages."))
      << outcome.log;
}

INSTANTIATE_TEST_SUITE_P(, DamagedInterfaceFile, testing::ValuesIn(InterfaceFiles()), [](const auto& info) {
  std::string name = info.param.path + (info.param.damage == Damage::CutInHalf ? "_cut" : "_flipped");
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
